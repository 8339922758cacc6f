// Buffered byte stream with a line reader.
//
// A stream keeps at most `nMax` bytes that a source fills on demand and hands them out as raw
// bytes (`Data` and `Len` to look, `Remove` and `Skip` to take) or as text lines ended by CR, LF,
// CR LF or NUL and optionally cut at `nLineLength` bytes. Subclasses supply the source through
// `IsConnected`, `RealFill` and `Disconnect`; a base stream created over a text is a memory
// stream without one.
//
// States: closed (no buffer), connected (a buffer and a live source), draining (the source has
// ended but bytes remain), exhausted (buffer empty, source ended). Every operation on a closed
// stream is harmless.
//
// Consuming from the front only advances an offset into the block; the bytes still buffered are
// moved down once the room behind them runs short, not on every line. The line reader fills only
// when the buffered bytes hold no whole line, so a source is asked for large blocks, and the cut
// of the next line is worked out once for the test and the taking.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

// Returns the 1-based position at which the next line ends in `data[0..len)`: the position of its
// terminator, the first byte beyond `maximum` (or after the last blank, with word wrap), `len + 1`
// for an unterminated rest when the source has ended, or 0 when the line is not complete yet.
std::int64_t STREAM_CUTLINEATB(const char* data, std::int64_t len, bool connected,
                               std::int64_t maximum, bool wordWrap);

class TStreamBase;

// Fills `stream` until it holds `n` bytes (never more than its `nMax`) or its source gives
// nothing more for now: a single fill may stop short at the end of a read-ahead block or of what a
// pipe holds.
void FillAtLeast(TStreamBase& stream, std::int64_t n);

class TStreamBase {
 public:
  TStreamBase() = default;
  explicit TStreamBase(std::string_view text) { New(text); }
  TStreamBase(const TStreamBase&) = delete;
  TStreamBase& operator=(const TStreamBase&) = delete;
  virtual ~TStreamBase();

  std::int64_t nLen = 0;       // valid bytes buffered
  std::int64_t nMax = 1024;    // capacity: a fill never holds more
  std::int64_t nPosition = 0;  // bytes that have left the buffer (or were skipped) since opening
  // Longest line; 0 or less: no maximum. Keep it below `nMax` (two below with word wrap), or a
  // full buffer may hold no cut and the reader waits forever.
  std::int64_t nLineLength = 0;
  bool lWordWrap = false;

  // A memory stream over `text` (or an empty buffer of `nMax` bytes).
  TStreamBase& New(std::string_view text = {});

  void Fill();
  // Drops the first `count` buffered bytes (all of them when fewer are buffered).
  void Remove(std::int64_t count);
  std::int64_t Len() const { return HasBuffer() ? nLen : 0; }
  // Passes over `count` bytes, filling as it goes, and fills once more afterwards.
  virtual void Skip(std::int64_t count);
  void Close();
  bool IsActive() { return HasBuffer() && (nLen > 0 || IsConnected()); }
  bool IsLine();
  // The next line without its terminator. The view points into the buffer and stays valid until
  // the next operation on the stream.
  std::string_view GetLine();

  // Source hooks. `RealFill` places at most `count` bytes at `into` and returns how many (above
  // 0), 0 when none is available now, or a negative number when the source has ended or failed.
  virtual bool IsConnected() { return false; }
  virtual std::int64_t RealFill(char* /*into*/, std::int64_t /*count*/) { return -1; }
  virtual void Disconnect() {}

  bool HasBuffer() const { return pBuffer != nullptr; }
  // The buffered bytes, position 1 first.
  const char* Data() const { return pBuffer.get() + nOff; }

 protected:
  // A new, empty block for `size` bytes (at least one), which becomes `nMax`: whatever was
  // buffered is dropped.
  void ReSize(std::int64_t size);

 private:
  void DropPendingLf();
  void MakeRoom();
  void FillForLine();
  std::int64_t CutLineAt();
  void Changed() { nCut_ = -1; }

  std::unique_ptr<char[]> pBuffer;  // the block, left uninitialised; none means closed
  std::int64_t nCapacity = 0;       // size of the block, at least nMax
  std::int64_t nOff = 0;            // offset of position 1 within the block
  bool lLf = false;                 // the last line ended with a CR that was the last buffered byte
  // The last cut worked out, for the buffered bytes as they were and these settings; -1 none.
  std::int64_t nCut_ = -1;
  bool lCutConnected_ = false;
  std::int64_t nCutMaximum_ = 0;
  bool lCutWordWrap_ = false;
};
