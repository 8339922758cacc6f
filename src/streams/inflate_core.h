// The inflating core of a ZIP member: its data read from a source stream that stands at their
// first byte, inflated with zlib (raw deflate, no wrapper) or, when stored, passed on as they are,
// and checked to their end against everything the archive says about them. `TStreamUnZip` runs it
// in its fills, `InflateThread` on a second thread; neither knows the other's way of running it.
//
// The core has no buffer of its own: each `Fill` places the bytes where its caller asks. Data
// that break off (the source runs dry before the deflate data end, or before a stored member's
// size is reached), corrupt deflate data, a CRC-32 or a size that differs from the one the archive
// gives, and a data descriptor that is missing or does not hold what the data gave, mark the core
// damaged (`lDamaged`) and call `onDamaged` once. Sizes and CRC come from the archive and are only
// compared, never trusted for memory or loop bounds; but no byte beyond a stated uncompressed size
// is given: data that go on past it are damage found there, not after inflating what follows.
//
// Phases: the member's data are inflated, or copied when stored; inflate data found corrupt are
// drained of what they gave before the fault; then, for a member with a data descriptor, the
// bytes that follow the data are gathered and compared (the source still connected, so that a
// pipe that has not brought them yet is waited for); then the member is over and the core lets
// its source (closing it) and its inflater go.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "stream_base.h"

// The inflater: zlib's record, an input block of compressed bytes not yet consumed and an output
// block of inflated bytes not yet handed out. `nullptr` stands for no state.
struct ZState;

// The input block's size.
inline constexpr std::int64_t kZBlock = 16384;
// The output block's. zlib copies what each call inflates into its 32 KB window, all of it when
// the call gives less than that: a block four times the window leaves a quarter of the bytes to
// copy, which made the inflating about a quarter cheaper than with a 16 KB block.
inline constexpr std::int64_t kZOutBlock = 131072;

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
// The input bytes taken in after the end of the deflate data: they are not the member's, but what
// follows it. Empty before the end and without a state.
std::string_view TSTREAMUNZIP_REST(const ZState* h);

// What the archive says about a member's data. A figure the archive does not give is left out.
struct MiembroZip {
  int nMetodo = 8;                            // 0 stored, anything else is inflated
  std::optional<std::int64_t> nComprimido{};  // bytes of member data in the source
  std::optional<std::uint32_t> nCrc{};        // CRC-32 of the uncompressed data
  std::optional<std::int64_t> nTamano{};      // uncompressed size
  bool lDescriptor = false;                   // a data descriptor follows the data
};

// Where the reading of a member stands.
enum class InflatePhase {
  kEnded,         // no member, or the member is over, sound or not: source and inflater let go
  kInflating,     // deflated data are inflated
  kCopying,       // stored data are passed on as they are
  kDraining,      // inflate found the data corrupt: what it gave before the fault is handed out
  kDescriptor,    // the data have ended: the bytes after them are gathered for the descriptor
  kSecondThread,  // (a stream's, never the core's) the core runs on a second thread
};

class InflateCore {
 public:
  InflateCore() = default;
  ~InflateCore();
  InflateCore(const InflateCore&) = delete;
  InflateCore& operator=(const InflateCore&) = delete;

  bool lDamaged = false;            // the member could not be read to a sound end
  bool lDataEnded = false;          // the member's data were read to their end, sound or not
  std::function<void()> onDamaged;  // called once, when `lDamaged` becomes true

  // Starts on the member whose data stand at the front of `source`, which the core closes when
  // the member is over. False, and nothing started, without a source or when zlib refuses.
  bool Start(TStreamBase* source, const MiembroZip& miembro);
  // Places up to `count` bytes of the member at `into` and returns how many: 0 when none can be
  // given now (a live source with nothing to give, or a phase that gives none), -1 once the
  // member is over.
  std::int64_t Fill(char* into, std::int64_t count);
  // The member is over, or never was: the source is closed and the inflater let go.
  void Conclude();

  bool Connected() const { return phase_ != InflatePhase::kEnded; }
  InflatePhase CurrentPhase() const { return phase_; }
  // Uncompressed bytes given by the fills so far.
  std::int64_t Delivered() const { return nPlaced_; }

 private:
  std::int64_t FillDeflated(char* into, std::int64_t count);
  std::int64_t FillStored(char* into, std::int64_t count);
  void TakeInput();
  // Uncompressed bytes that may still be given: what the archive's size leaves, or no limit.
  std::int64_t Room() const;
  bool SourceDry() const;
  void Placed(const char* bytes, std::int64_t n);
  // Sets `lDamaged` and tells `onDamaged`, the first time only.
  void MarkDamaged();
  // The data have reached their end: compares what they gave with what the archive says.
  void DataEnded(std::int64_t compressed, std::string_view after);
  // Gathers the bytes after the data until the descriptor can be judged, then compares it.
  void CheckDescriptor();
  void ReleaseSource();
  void ReleaseInflater();

  TStreamBase* oStream = nullptr;  // the source
  ZState* p_zStream = nullptr;     // the inflater, for deflated data
  MiembroZip miembro_;
  InflatePhase phase_ = InflatePhase::kEnded;
  std::int64_t nLeft_ = -1;      // member bytes still in the source; -1 unknown
  std::int64_t nTaken_ = 0;      // member bytes taken from the source
  std::int64_t nPlaced_ = 0;     // uncompressed bytes given
  std::int64_t nDataBytes_ = 0;  // compressed bytes of the data, once they have ended
  std::uint32_t nCrc_ = 0;       // CRC-32 of the bytes given so far
  std::string cAfter_;           // the bytes after the data, for the descriptor
};
