// A stream over a file of the operating system, or over the standard input.
//
// Fills read straight into the stream's buffer: give it a large `nMax` and read it by lines
// (which fill only when no whole line is buffered), and each system call brings a large block.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "plataforma.h"
#include "stream_base.h"

class TStreamFile : public TStreamBase {
 public:
  TStreamFile() = default;
  ~TStreamFile() override;

  // Handle of the open file: 0 or less when none is open (-1 after a failed open); 1 stands for
  // the standard input.
  plataforma::Handle nHdl = 0;

  // While it reads true, a fill that would wait for input gives nothing at once and the file
  // stays open, so that a stalled pipe cannot hold up whoever set it.
  const std::atomic<bool>* pCancelar = nullptr;
  // The platform's error number of an open or a read that failed (a failed read ends the source),
  // or 0; kept until the next `New`.
  int nError = 0;
  // Called once, with `nError`, when a read fails.
  std::function<void(int)> alFallarLectura;

  // Opens `name` read-only without denying others access, or takes `handle` when it is above 0.
  // A named pipe waits for its writer watching `pCancelar`; cancelled first, it stays open without
  // one and reads as a stalled pipe. Sizes the buffer when a file is open; does not fill it. File
  // names are the platform's own (UTF-8 here).
  TStreamFile& New(const std::string& name, std::int64_t handle = 0);

  bool IsConnected() override { return nHdl > 0; }
  std::int64_t RealFill(char* into, std::int64_t count) override;
  void Disconnect() override;
  void Skip(std::int64_t count) override;

  // The file's size, 0 when it has none (a pipe); the offset of the next byte to be filled is kept.
  std::int64_t FileSize();
  // The file can be read again from any offset: a file on disk opened by name, not a pipe.
  bool CanSeek();

 private:
  bool lMayWait_ = false;  // reads may wait for a writer (a pipe, a terminal): they watch pCancelar
};
