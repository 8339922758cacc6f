#include "stream_unzip.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

struct ZState {
  z_stream z{};  // all null: zlib's default allocator, no input yet
  std::unique_ptr<Bytef[]> in;
  std::unique_ptr<Bytef[]> out;
  std::int64_t outStart = 0;  // first output byte not handed out yet
  bool finished = false;      // zlib reported the end of the deflate data
  bool outputFull = false;    // the last inflate filled the output block and may have more to give
};

namespace {

std::int64_t Pending(const ZState* h) { return (h->z.next_out - h->out.get()) - h->outStart; }

void EmptyOutput(ZState* h) {
  h->z.next_out = h->out.get();
  h->z.avail_out = static_cast<uInt>(kZBlock);
  h->outStart = 0;
}

}  // namespace

ZState* TSTREAMUNZIP_INFLATEINIT() {
  auto h = std::make_unique<ZState>();
  if (inflateInit2(&h->z, -15) != Z_OK) return nullptr;
  h->in = std::make_unique<Bytef[]>(kZBlock);
  h->out = std::make_unique<Bytef[]>(kZBlock);
  h->z.next_in = h->in.get();
  h->z.avail_in = 0;
  EmptyOutput(h.get());
  return h.release();
}

void TSTREAMUNZIP_INFLATEEND(ZState* h) {
  if (h == nullptr) return;
  inflateEnd(&h->z);
  delete h;
}

std::int64_t TSTREAMUNZIP_BYTESTOIN(const ZState* h) { return h == nullptr ? -1 : kZBlock - h->z.avail_in; }

std::int64_t TSTREAMUNZIP_TAKEIN(ZState* h, std::string_view text) {
  if (h == nullptr) return -1;
  if (h->finished) return Pending(h) == 0 ? -1 : 0;
  const std::int64_t room = kZBlock - h->z.avail_in;
  if (room == 0 || text.empty()) return 0;
  const std::int64_t n = std::min<std::int64_t>(room, static_cast<std::int64_t>(text.size()));
  if (h->z.next_in != h->in.get()) {
    std::memmove(h->in.get(), h->z.next_in, h->z.avail_in);
    h->z.next_in = h->in.get();
  }
  std::memcpy(h->in.get() + h->z.avail_in, text.data(), static_cast<std::size_t>(n));
  h->z.avail_in += static_cast<uInt>(n);
  return n;
}

std::int64_t TSTREAMUNZIP_INFLATE(ZState* h) {
  if (h == nullptr) return -1;
  if (h->finished || h->z.avail_out == 0) return Pending(h);
  // Without new input zlib can still owe output it could not place when the block was full.
  if (h->z.avail_in == 0 && !h->outputFull) return Pending(h);
  const int r = inflate(&h->z, Z_SYNC_FLUSH);
  h->outputFull = h->z.avail_out == 0;
  switch (r) {
    case Z_OK:
      return Pending(h);
    case Z_STREAM_END:
      h->z.avail_in = 0;  // bytes after the deflate data are not the member's
      h->finished = true;
      return Pending(h);
    case Z_BUF_ERROR:  // nothing to do without more input: not an error by itself
      if (h->z.avail_in == 0) return Pending(h);
      return -1;
    default:
      return -1;
  }
}

std::int64_t TSTREAMUNZIP_TAKEOUT(char* into, std::int64_t count, ZState* h) {
  if (into == nullptr || h == nullptr) return -1;
  const std::int64_t n = std::clamp<std::int64_t>(count, 0, Pending(h));
  if (n > 0) {
    std::memcpy(into, h->out.get() + h->outStart, static_cast<std::size_t>(n));
    h->outStart += n;
    // Handed-out bytes are never moved: the block starts over once it is empty.
    if (Pending(h) == 0) EmptyOutput(h);
  }
  return n;
}

bool TSTREAMUNZIP_ISPENDINGBUFFER(const ZState* h) { return h != nullptr && (Pending(h) > 0 || h->z.avail_in > 0); }

bool TSTREAMUNZIP_ISFINISHED(const ZState* h) { return h != nullptr && h->finished; }

TStreamUnZip::~TStreamUnZip() { Close(); }

TStreamUnZip& TStreamUnZip::New(TStreamBase* source, const MiembroZip& miembro) {
  Close();
  lDanado = false;
  lFailed_ = false;
  nCrc_ = 0;
  nCrcExpected_ = miembro.nCrc;
  nLeft_ = miembro.nComprimido.value_or(-1);
  if (nLeft_ < -1) nLeft_ = -1;
  lStored_ = miembro.nMetodo == 0;
  if (source == nullptr) return *this;
  if (!lStored_) {
    p_zStream = TSTREAMUNZIP_INFLATEINIT();
    if (p_zStream == nullptr) return *this;
  }
  oStream = source;
  ReSize(nMax);
  return *this;
}

void TStreamUnZip::Disconnect() {
  ReleaseSource();
  if (p_zStream != nullptr) {
    TSTREAMUNZIP_INFLATEEND(p_zStream);
    p_zStream = nullptr;
  }
  TStreamBase::Disconnect();
}

void TStreamUnZip::ReleaseSource() {
  if (oStream == nullptr) return;
  oStream->Close();
  oStream = nullptr;
}

void TStreamUnZip::Placed(const char* bytes, std::int64_t n) {
  nCrc_ = static_cast<std::uint32_t>(crc32(nCrc_, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(n)));
}

void TStreamUnZip::Damaged() {
  if (lDanado) return;
  lDanado = true;
  if (alDanarse) alDanarse();
}

void TStreamUnZip::Conclude(bool soundEnd) {
  if (soundEnd && nCrcExpected_ && *nCrcExpected_ != nCrc_) Damaged();
  ReleaseSource();
  if (p_zStream != nullptr) {
    TSTREAMUNZIP_INFLATEEND(p_zStream);
    p_zStream = nullptr;
  }
}

// Moves compressed bytes from the source to the inflater, never beyond the member's data. A
// source that has run dry, or whose member bytes are all taken, is let go.
void TStreamUnZip::TakeInput() {
  if (oStream == nullptr) return;
  const std::int64_t room = TSTREAMUNZIP_BYTESTOIN(p_zStream);
  if (room > 0 && nLeft_ != 0 && oStream->IsActive()) {
    oStream->Fill();
    std::int64_t n = std::min(room, oStream->Len());
    if (nLeft_ > 0) n = std::min(n, nLeft_);
    const std::int64_t taken =
        TSTREAMUNZIP_TAKEIN(p_zStream, std::string_view(oStream->Data(), static_cast<std::size_t>(n)));
    if (taken > 0) {
      oStream->Remove(taken);
      if (nLeft_ > 0) nLeft_ -= taken;
    }
  }
  if (nLeft_ == 0 || !oStream->IsActive()) ReleaseSource();
}

std::int64_t TStreamUnZip::RealFill(char* into, std::int64_t count) {
  if (lStored_) return FillStored(into, count);
  std::int64_t total = 0;
  while (count > 0 && p_zStream != nullptr) {
    const std::int64_t n = TSTREAMUNZIP_TAKEOUT(into, count, p_zStream);
    if (n > 0) {
      Placed(into, n);
      into += n;
      total += n;
      count -= n;
    }
    if (count <= 0) break;
    // Everything inflated so far has been handed out.
    if (lFailed_ || TSTREAMUNZIP_ISFINISHED(p_zStream)) {
      Conclude(!lFailed_);
      break;
    }
    const bool hadSource = oStream != nullptr;
    const std::int64_t before = TSTREAMUNZIP_BYTESTOIN(p_zStream);
    TakeInput();
    const bool tookInput = TSTREAMUNZIP_BYTESTOIN(p_zStream) != before || hadSource != (oStream != nullptr);
    const std::int64_t pending = TSTREAMUNZIP_INFLATE(p_zStream);
    if (pending < 0) {
      lFailed_ = true;
      Damaged();
      continue;  // hands out what is left, then concludes
    }
    if (pending == 0 && !TSTREAMUNZIP_ISFINISHED(p_zStream) && !TSTREAMUNZIP_ISPENDINGBUFFER(p_zStream)) {
      if (oStream == nullptr) {  // the data broke off before its end
        Damaged();
        Conclude(false);
        break;
      }
      if (!tookInput) break;  // a live source with nothing to give right now
    }
  }
  if (total > 0) return total;
  return IsConnected() ? 0 : -1;
}

std::int64_t TStreamUnZip::FillStored(char* into, std::int64_t count) {
  std::int64_t total = 0;
  while (count > 0 && nLeft_ != 0 && oStream != nullptr && oStream->IsActive()) {
    oStream->Fill();
    std::int64_t n = std::min(count, oStream->Len());
    if (nLeft_ > 0) n = std::min(n, nLeft_);
    if (n <= 0) break;
    std::memcpy(into, oStream->Data(), static_cast<std::size_t>(n));
    oStream->Remove(n);
    Placed(into, n);
    into += n;
    total += n;
    count -= n;
    if (nLeft_ > 0) nLeft_ -= n;
  }
  if (oStream != nullptr && (nLeft_ == 0 || !oStream->IsActive())) {
    // An unknown size ends with the source; a known one must be reached.
    const bool sound = nLeft_ <= 0;
    if (!sound) Damaged();
    Conclude(sound);
  }
  if (total > 0) return total;
  return IsConnected() ? 0 : -1;
}
