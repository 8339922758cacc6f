// A second reading of a file that a `TStreamFile` has open, from a byte of its own choosing,
// through the same handle: nothing is opened again, so what it reads is the very file the first
// stream reads, even when another file has since been put at its name.
//
// Each fill moves the handle's offset to where this reading stands, reads there and puts the
// offset back, so the first stream's next fill goes on where it would have. Both streams are used
// on one thread, one at a time. Only a file that can be read again from any offset (`CanSeek`)
// can be read this way; over anything else the stream stays closed.
#pragma once

#include <cstdint>

#include "stream_base.h"
#include "stream_file.h"

class TStreamFileAt : public TStreamBase {
 public:
  TStreamFileAt() = default;
  ~TStreamFileAt() override;

  // Reads `file`, which must outlive this reading, from byte `from` on: `nPosition` starts there.
  // Sizes the buffer (`nMax`) when the file can be read so; does not fill it.
  TStreamFileAt& New(TStreamFile& file, std::int64_t from);

  bool IsConnected() override { return file_ != nullptr; }
  // The end of the file and a read error both end this reading; the first stream is not told.
  std::int64_t RealFill(char* into, std::int64_t count) override;
  void Disconnect() override { file_ = nullptr; }

 private:
  TStreamFile* file_ = nullptr;
  std::int64_t nAt_ = 0;  // the file's offset of the next byte to be filled
};
