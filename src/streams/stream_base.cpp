/*
 * Keeps unread bytes as a window of nLen bytes at nOff inside one larger block. Fill appends what
 * RealFill gives behind the window, Remove moves its front on, and a negative result from RealFill
 * ends the source while the buffered bytes stay readable. The line reader fills at most once per
 * call, asks STREAM_CUTLINEATB where the line ends and remembers the answer until the bytes, the
 * connection or the settings change. New or ReSize must provide the block first; without one, Fill
 * and Remove do nothing.
 */
#include "stream_base.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

bool IsTerminator(char c) {
  return c == '\r' || c == '\n' || c == '\0';
}

// Size of the block for a capacity: room behind the buffered bytes so that consumed bytes need
// moving down only after many lines, not on every fill.
std::int64_t BlockSize(std::int64_t capacity) {
  return capacity + std::max<std::int64_t>(capacity, 64 * 1024);
}

// Index of the first CR, LF or NUL in data[0..n), or n.
std::int64_t FindTerminator(const char* data, std::int64_t n) {
  auto bound = static_cast<std::size_t>(n);
  for (const int c : {'\n', '\r', '\0'}) {
    // A hit shrinks the range, so the next search looks only before it and the earliest terminator
    // wins.
    if (const void* at = std::memchr(data, c, bound)) bound = static_cast<const char*>(at) - data;
  }
  return static_cast<std::int64_t>(bound);
}

}  // namespace

std::int64_t STREAM_CUTLINEATB(const char* data, std::int64_t len, bool connected,
                               std::int64_t maximum, bool wordWrap) {
  const bool limited = maximum > 0;
  const std::int64_t scan = limited ? std::min(len, maximum) : len;
  const std::int64_t end = FindTerminator(data, scan);
  if (end < scan) return end + 1;
  if (!limited || len <= maximum) return connected ? 0 : len + 1;

  // The line already holds `maximum` bytes and the next one is no terminator yet.
  const char next = data[maximum];
  if (!wordWrap || IsTerminator(next)) return maximum + 1;
  // The blank is dropped, and a terminator right after it belongs to this line: wait for that byte.
  if (next == ' ') return len == maximum + 1 && connected ? 0 : maximum + 2;
  // With `maximum` 10, "hello world foo" has its last blank within the first ten bytes at index 5,
  // which gives 7: GetLine returns "hello", removes 6 bytes and leaves "world foo".
  const std::size_t blank = std::string_view(data, static_cast<std::size_t>(maximum)).rfind(' ');
  return blank == std::string_view::npos ? maximum + 1 : static_cast<std::int64_t>(blank) + 2;
}

void FillAtLeast(TStreamBase& stream, std::int64_t n) {
  // Starting at -1 lets the first fill through; a fill that adds nothing ends the loop instead of
  // spinning on an idle source.
  for (std::int64_t before = -1;
       stream.Len() < n && stream.IsConnected() && stream.Len() != before;) {
    before = stream.Len();
    stream.Fill();
  }
}

TStreamBase::~TStreamBase() {
  Close();
}

TStreamBase& TStreamBase::New(std::string_view text) {
  if (!text.empty()) {
    nMax = std::max<std::int64_t>(nMax, static_cast<std::int64_t>(text.size()));
    ReSize(nMax);
    std::memcpy(pBuffer.get() + nOff, text.data(), text.size());
    nLen = static_cast<std::int64_t>(text.size());
    Changed();
  } else {
    nMax = std::max<std::int64_t>(nMax, 1);
    ReSize(nMax);
  }
  return *this;
}

void TStreamBase::MakeRoom() {
  // With nMax 1024 the block has 66560 bytes, so nothing moves until nOff passes 65536.
  if (nOff + nMax <= nCapacity) return;
  Changed();
  if (BlockSize(nMax) > nCapacity) {  // nMax was raised without ReSize
    auto block = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(BlockSize(nMax)));
    std::memcpy(block.get(), pBuffer.get() + nOff, static_cast<std::size_t>(nLen));
    pBuffer = std::move(block);
    nCapacity = BlockSize(nMax);
  } else {
    std::memmove(pBuffer.get(), pBuffer.get() + nOff, static_cast<std::size_t>(nLen));
  }
  nOff = 0;
}

void TStreamBase::Fill() {
  if (!HasBuffer() || !IsConnected() || nLen >= nMax) return;
  MakeRoom();
  Changed();
  const std::int64_t n = RealFill(pBuffer.get() + nOff + nLen, nMax - nLen);
  if (n > 0) {
    nLen += std::min(n, nMax - nLen);
  } else if (n < 0) {
    Disconnect();
  }
}

void TStreamBase::Remove(std::int64_t count) {
  if (!HasBuffer()) return;
  const std::int64_t n = std::min(count, nLen);
  if (n <= 0) return;
  Changed();
  nOff += n;
  nLen -= n;
  nPosition += n;
  // An emptied window restarts at the front of the block, which spares MakeRoom a move.
  if (nLen == 0) nOff = 0;
}

void TStreamBase::Skip(std::int64_t count) {
  std::int64_t left = std::max<std::int64_t>(count, 0);
  if (left == 0) Fill();
  while (left > 0 && IsActive()) {
    const std::int64_t n = std::min(nLen, left);
    Remove(n);
    left -= n;
    Fill();
  }
}

void TStreamBase::ReSize(std::int64_t size) {
  const std::int64_t n = std::max<std::int64_t>(size, 1);
  pBuffer = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(BlockSize(n)));
  nLen = 0;
  nCapacity = BlockSize(n);
  nOff = 0;
  nMax = n;
  Changed();
}

void TStreamBase::Close() {
  Changed();
  // During ~TStreamBase this reaches only the base hook, so a subclass that holds a source must
  // call Close in its own destructor.
  Disconnect();
  pBuffer.reset();
  nCapacity = 0;
  nOff = 0;
  nLen = 0;
  nPosition = 0;
}

void TStreamBase::DropPendingLf() {
  // The flag outlives an empty buffer: whether an LF follows the CR is known only once another
  // byte arrives.
  if (nLen > 0 && lLf) {
    if (Data()[0] == '\n') Remove(1);
    lLf = false;
  }
}

std::int64_t TStreamBase::CutLineAt() {
  if (!HasBuffer() || nLen == 0) return 0;
  const bool connected = IsConnected();
  // A lost connection alone changes the answer: an unterminated rest of 5 bytes goes from 0 (wait)
  // to 6.
  if (nCut_ < 0 || connected != lCutConnected_ || nLineLength != nCutMaximum_ ||
      lWordWrap != lCutWordWrap_) {
    nCut_ = STREAM_CUTLINEATB(Data(), nLen, connected, nLineLength, lWordWrap);
    lCutConnected_ = connected;
    nCutMaximum_ = nLineLength;
    lCutWordWrap_ = lWordWrap;
  }
  return nCut_;
}

void TStreamBase::FillForLine() {
  DropPendingLf();
  if (nLen > 0 && CutLineAt() > 0) return;
  Fill();
  // The LF of a split CR LF may be the first byte this fill brought.
  DropPendingLf();
}

bool TStreamBase::IsLine() {
  if (!HasBuffer()) return false;
  FillForLine();
  return nLen > 0 && CutLineAt() > 0;
}

std::string_view TStreamBase::GetLine() {
  if (!HasBuffer()) return {};
  FillForLine();
  std::int64_t cut = nLen == 0 ? 0 : CutLineAt();
  if (cut == 0) return {};
  const char* data = Data();
  std::int64_t length = cut - 1;
  if (lWordWrap && cut > 1 && data[cut - 2] == ' ') length = cut - 2;
  const std::string_view line(data, static_cast<std::size_t>(length));
  // An unterminated rest gives nLen + 1, so the bound must be tested before the byte is read.
  if (cut <= nLen && IsTerminator(data[cut - 1])) {
    if (data[cut - 1] == '\r') {
      if (cut == nLen) {
        lLf = true;
      } else if (data[cut] == '\n') {
        ++cut;
      }
    }
    Remove(cut);
  } else {
    Remove(cut - 1);
  }
  // Removing from the front only moves the offset, so the line's bytes stay where they are.
  return line;
}
