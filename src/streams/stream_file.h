// A stream over a file of the operating system.
#pragma once

#include <memory>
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

  // Opens `name` read-only without denying others access, or takes `handle` when it is above 0.
  // Sizes the buffer when a file is open; does not fill it. File names are the platform's own
  // (UTF-8 here).
  TStreamFile& New(const std::string& name, std::int64_t handle = 0);

  bool IsConnected() override { return nHdl > 0; }
  std::int64_t RealFill(char* into, std::int64_t count) override;
  void Disconnect() override;
  std::int64_t Write(std::string_view text) override;
  void Skip(Count count) override;

  // The file's size; the offset of the next byte to be filled is kept.
  std::int64_t FileSize();

 private:
  // Reads are made in large blocks and handed to the buffer from here, so that filling after
  // every short line does not cost a system call. `Offset` accounts for what is held back.
  static constexpr std::int64_t kAhead = 256 * 1024;
  std::unique_ptr<char[]> pAhead;
  std::int64_t nAheadStart = 0;
  std::int64_t nAheadEnd = 0;
  std::int64_t Offset() const;
};
