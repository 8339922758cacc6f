// A stream whose source is the data of one ZIP member, read from another stream that stands at
// the member's first data byte: deflated data is inflated with zlib (raw deflate, no wrapper),
// stored data is passed on as it is. Callers read lines exactly as from a plain file; `nPosition`
// counts uncompressed bytes, while the source's `nPosition` counts compressed ones.
//
// The stream owns its source: when the member ends, or the stream is disconnected or closed, the
// source is closed too.
//
// The end of the member is checked: data that breaks off (the source runs dry before the deflate
// data ends, or before a stored member's size is reached), corrupt deflate data and a CRC-32 that
// differs from the one the archive gives mark the stream damaged (`lDanado`) and call `alDanarse`
// once. The bytes delivered before stay delivered. Sizes and CRC come from the archive and are
// only compared, never trusted for memory or loop bounds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "stream_base.h"

// The inflater: zlib's record, an input block of compressed bytes not yet consumed and an output
// block of inflated bytes not yet handed out. `nullptr` stands for no state.
struct ZState;

inline constexpr std::int64_t kZBlock = 16384;

// A new state ready for raw deflate data, or nullptr when zlib refuses to start.
ZState* TSTREAMUNZIP_INFLATEINIT();
// Ends zlib's work and frees the state.
void TSTREAMUNZIP_INFLATEEND(ZState* h);
// Room left in the input block; -1 without a state.
std::int64_t TSTREAMUNZIP_BYTESTOIN(const ZState* h);
// Appends as much of `text` as the input block has room for and returns how many bytes it took;
// 0 when there is no room or nothing to take; once the deflate data has ended, -1 when no output
// is pending (and 0 while some is). -1 without a state.
std::int64_t TSTREAMUNZIP_TAKEIN(ZState* h, std::string_view text);
// Inflates what the input block holds into the (empty) output block; returns the output pending
// afterwards, or -1 on corrupt data or without a state.
std::int64_t TSTREAMUNZIP_INFLATE(ZState* h);
// Moves up to `count` pending output bytes to `into`; returns how many, or -1 without a block or
// state.
std::int64_t TSTREAMUNZIP_TAKEOUT(char* into, std::int64_t count, ZState* h);
// Output is pending or input waits to be inflated; false without a state.
bool TSTREAMUNZIP_ISPENDINGBUFFER(const ZState* h);
// zlib has reported the end of the deflate data.
bool TSTREAMUNZIP_ISFINISHED(const ZState* h);

// What the archive says about a member's data. A figure the archive does not give is left out.
struct MiembroZip {
  int nMetodo = 8;                          // 0 stored, anything else is inflated
  std::optional<std::int64_t> nComprimido{};  // bytes of member data in the source
  std::optional<std::uint32_t> nCrc{};      // CRC-32 of the uncompressed data
};

class TStreamUnZip : public TStreamBase {
 public:
  TStreamUnZip() = default;
  ~TStreamUnZip() override;

  TStreamBase* oStream = nullptr;  // the source; closed by this stream
  ZState* p_zStream = nullptr;     // the inflater, for deflated data
  bool lDanado = false;            // the member's data could not be read to its sound end
  std::function<void()> alDanarse;  // called once, when `lDanado` becomes true

  // Reads the member whose data starts at the front of `source`. Without a source, or when zlib
  // refuses to start, the stream stays closed.
  TStreamUnZip& New(TStreamBase* source, const MiembroZip& miembro = {});

  // True until the member has been read to its end (or its reading has failed), so that the
  // last fill can still tell a sound end from data that breaks off.
  bool IsConnected() override { return p_zStream != nullptr || oStream != nullptr; }
  std::int64_t RealFill(char* into, std::int64_t count) override;
  void Disconnect() override;

 private:
  std::int64_t FillStored(char* into, std::int64_t count);
  void TakeInput();
  void Placed(const char* bytes, std::int64_t n);
  void Damaged();
  // The member is over: compares the CRC after a sound end and lets the source and the inflater go.
  void Conclude(bool soundEnd);
  void ReleaseSource();

  bool lStored_ = false;
  bool lFailed_ = false;           // inflate reported corrupt data
  std::int64_t nLeft_ = -1;        // member bytes still in the source; -1 unknown
  std::optional<std::uint32_t> nCrcExpected_;
  std::uint32_t nCrc_ = 0;         // CRC-32 of the bytes delivered so far
};
