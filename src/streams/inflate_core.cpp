#include "inflate_core.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "crc32.h"
#include "descriptor_zip.h"

struct ZState {
  z_stream z{};  // all null: zlib's default allocator, no input yet
  std::unique_ptr<Bytef[]> in;
  std::unique_ptr<Bytef[]> out;
  std::int64_t outStart = 0;   // first output byte not handed out yet
  bool finished = false;       // zlib reported the end of the deflate data
  bool outputFull = false;     // the last inflate filled the output block and may have more to give
  std::int64_t restStart = 0;  // input bytes after the end of the deflate data, left in `in`
  std::int64_t restLength = 0;
};

namespace {

std::int64_t Pending(const ZState* h) {
  return (h->z.next_out - h->out.get()) - h->outStart;
}

// The inflater can go on without new input: it holds input, or owes output it had no room for.
bool CanInflate(const ZState* h) {
  return h->z.avail_in > 0 || h->outputFull;
}

void EmptyOutput(ZState* h) {
  h->z.next_out = h->out.get();
  h->z.avail_out = static_cast<uInt>(kZOutBlock);
  h->outStart = 0;
}

}  // namespace

ZState* TSTREAMUNZIP_INFLATEINIT() {
  auto h = std::make_unique<ZState>();
  if (inflateInit2(&h->z, -15) != Z_OK) return nullptr;
  h->in = std::make_unique_for_overwrite<Bytef[]>(kZBlock);
  h->out = std::make_unique_for_overwrite<Bytef[]>(kZOutBlock);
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

std::int64_t TSTREAMUNZIP_BYTESTOIN(const ZState* h) {
  return h == nullptr ? -1 : kZBlock - h->z.avail_in;
}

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
      // Bytes after the deflate data are not the member's: they stay where they are, aside.
      h->restStart = h->z.next_in - h->in.get();
      h->restLength = h->z.avail_in;
      h->z.avail_in = 0;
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

bool TSTREAMUNZIP_ISPENDINGBUFFER(const ZState* h) {
  return h != nullptr && (Pending(h) > 0 || h->z.avail_in > 0);
}

bool TSTREAMUNZIP_ISFINISHED(const ZState* h) {
  return h != nullptr && h->finished;
}

std::string_view TSTREAMUNZIP_REST(const ZState* h) {
  if (h == nullptr || !h->finished) return {};
  return std::string_view(reinterpret_cast<const char*>(h->in.get()) + h->restStart,
                          static_cast<std::size_t>(h->restLength));
}

InflateCore::~InflateCore() {
  Conclude();
}

bool InflateCore::Start(TStreamBase* source, const MiembroZip& miembro) {
  Conclude();
  miembro_ = miembro;
  lDamaged = lDataEnded = false;
  nCrc_ = 0;
  nTaken_ = nPlaced_ = nDataBytes_ = 0;
  cAfter_.clear();
  nLeft_ = std::max<std::int64_t>(miembro.nComprimido.value_or(-1), -1);
  if (source == nullptr) return false;
  const bool lStored = miembro.nMetodo == 0;
  if (!lStored) {
    p_zStream = TSTREAMUNZIP_INFLATEINIT();
    if (p_zStream == nullptr) return false;
  }
  oStream = source;
  phase_ = lStored ? InflatePhase::kCopying : InflatePhase::kInflating;
  return true;
}

void InflateCore::ReleaseSource() {
  if (oStream == nullptr) return;
  oStream->Close();
  oStream = nullptr;
}

void InflateCore::ReleaseInflater() {
  if (p_zStream == nullptr) return;
  TSTREAMUNZIP_INFLATEEND(p_zStream);
  p_zStream = nullptr;
}

void InflateCore::Placed(const char* bytes, std::int64_t n) {
  nCrc_ = Crc32(nCrc_, bytes, static_cast<std::size_t>(n));
  nPlaced_ += n;
}

void InflateCore::MarkDamaged() {
  if (lDamaged) return;
  lDamaged = true;
  if (onDamaged) onDamaged();
}

void InflateCore::Conclude() {
  phase_ = InflatePhase::kEnded;
  ReleaseSource();
  ReleaseInflater();
}

void InflateCore::DataEnded(std::int64_t compressed, std::string_view after) {
  lDataEnded = true;
  nDataBytes_ = compressed;
  if (miembro_.nCrc && *miembro_.nCrc != nCrc_) MarkDamaged();
  if (miembro_.nTamano && *miembro_.nTamano != nPlaced_) MarkDamaged();
  if (miembro_.nComprimido && *miembro_.nComprimido != compressed) MarkDamaged();
  if (!miembro_.lDescriptor) {
    Conclude();
    return;
  }
  cAfter_.assign(after.substr(0, static_cast<std::size_t>(kDescriptorMaximo)));
  phase_ = InflatePhase::kDescriptor;
  ReleaseInflater();
}

void InflateCore::CheckDescriptor() {
  while (static_cast<std::int64_t>(cAfter_.size()) < kDescriptorMaximo && oStream != nullptr &&
         oStream->IsActive()) {
    if (oStream->Len() == 0) {
      oStream->Fill();
      if (oStream->Len() == 0) {
        if (oStream->IsConnected()) return;  // not come yet: looked at again on the next fill
        break;
      }
    }
    const std::int64_t k =
        std::min(kDescriptorMaximo - static_cast<std::int64_t>(cAfter_.size()), oStream->Len());
    cAfter_.append(oStream->Data(), static_cast<std::size_t>(k));
    oStream->Remove(k);
  }
  if (!DescriptorConfirma(cAfter_, Descriptor{nCrc_, nDataBytes_, nPlaced_})) MarkDamaged();
  Conclude();
}

std::int64_t InflateCore::Room() const {
  if (!miembro_.nTamano) return std::numeric_limits<std::int64_t>::max();
  return std::max<std::int64_t>(*miembro_.nTamano - nPlaced_, 0);
}

bool InflateCore::SourceDry() const {
  return oStream == nullptr || nLeft_ == 0 || !oStream->IsActive();
}

// Moves compressed bytes from the source to the inflater, never beyond the member's data. The
// source is filled only once it is empty, so that each fill brings a large block.
void InflateCore::TakeInput() {
  if (SourceDry()) return;
  const std::int64_t room = TSTREAMUNZIP_BYTESTOIN(p_zStream);
  if (room <= 0) return;
  if (oStream->Len() == 0) oStream->Fill();
  std::int64_t n = std::min(room, oStream->Len());
  if (nLeft_ > 0) n = std::min(n, nLeft_);
  const std::int64_t taken = TSTREAMUNZIP_TAKEIN(
      p_zStream, std::string_view(oStream->Data(), static_cast<std::size_t>(n)));
  if (taken > 0) {
    oStream->Remove(taken);
    nTaken_ += taken;
    if (nLeft_ > 0) nLeft_ -= taken;
  }
}

std::int64_t InflateCore::Fill(char* into, std::int64_t count) {
  std::int64_t total = 0;
  switch (phase_) {
    case InflatePhase::kInflating:
    case InflatePhase::kDraining:
      total = FillDeflated(into, count);
      break;
    case InflatePhase::kCopying:
      total = FillStored(into, count);
      break;
    case InflatePhase::kDescriptor:
    case InflatePhase::kSecondThread:
    case InflatePhase::kEnded:
      break;
  }
  // The bytes of the data go out first; the descriptor is looked at on the next fill.
  if (phase_ == InflatePhase::kDescriptor && total == 0) CheckDescriptor();
  if (total > 0) return total;
  return Connected() ? 0 : -1;
}

std::int64_t InflateCore::FillDeflated(char* into, std::int64_t count) {
  std::int64_t total = 0;
  while (count > 0 && (phase_ == InflatePhase::kInflating || phase_ == InflatePhase::kDraining)) {
    const std::int64_t n = TSTREAMUNZIP_TAKEOUT(into, std::min(count, Room()), p_zStream);
    if (n > 0) {
      Placed(into, n);
      into += n;
      total += n;
      count -= n;
    }
    if (count <= 0) break;
    // The stated size is reached and the data still give: they are not the member the header
    // describes.
    if (char mas = 0; Room() == 0 && TSTREAMUNZIP_TAKEOUT(&mas, 1, p_zStream) > 0) {
      MarkDamaged();
      Conclude();
      break;
    }
    // Everything inflated so far has been handed out.
    if (phase_ == InflatePhase::kDraining) {
      Conclude();  // the damage was reported when inflate failed
      break;
    }
    if (TSTREAMUNZIP_ISFINISHED(p_zStream)) {
      const std::string_view rest = TSTREAMUNZIP_REST(p_zStream);
      DataEnded(nTaken_ - static_cast<std::int64_t>(rest.size()), rest);
      break;
    }
    // What the inflater holds is inflated before more input is read. A fill of the source may
    // wait (a pipe that has stalled), so it comes only when this fill has nothing to give yet:
    // the lines that arrived are handed out first.
    const bool wasDry = SourceDry();
    const std::int64_t before = TSTREAMUNZIP_BYTESTOIN(p_zStream);
    if (!CanInflate(p_zStream)) {
      if (total > 0 && !SourceDry() && oStream->Len() == 0) break;
      TakeInput();
    }
    const bool tookInput = TSTREAMUNZIP_BYTESTOIN(p_zStream) != before || SourceDry() != wasDry;
    const bool couldInflate = CanInflate(p_zStream);
    const std::int64_t pending = TSTREAMUNZIP_INFLATE(p_zStream);
    if (pending < 0) {
      phase_ = InflatePhase::kDraining;
      MarkDamaged();
      continue;  // hands out what is left, then concludes
    }
    if (pending == 0 && !TSTREAMUNZIP_ISFINISHED(p_zStream) &&
        !TSTREAMUNZIP_ISPENDINGBUFFER(p_zStream)) {
      if (SourceDry()) {  // the data broke off before their end
        MarkDamaged();
        Conclude();
        break;
      }
      if (!tookInput && !couldInflate) break;  // a live source with nothing to give right now
    }
  }
  return total;
}

std::int64_t InflateCore::FillStored(char* into, std::int64_t count) {
  std::int64_t total = 0;
  while (count > 0 && !SourceDry()) {
    if (Room() == 0) {  // member data beyond the stated size
      MarkDamaged();
      Conclude();
      return total;
    }
    if (oStream->Len() == 0) oStream->Fill();
    std::int64_t n = std::min({count, oStream->Len(), Room()});
    if (nLeft_ > 0) n = std::min(n, nLeft_);
    if (n <= 0) break;
    std::memcpy(into, oStream->Data(), static_cast<std::size_t>(n));
    oStream->Remove(n);
    Placed(into, n);
    into += n;
    total += n;
    count -= n;
    nTaken_ += n;
    if (nLeft_ > 0) nLeft_ -= n;
  }
  if (phase_ == InflatePhase::kCopying && SourceDry()) {
    // An unknown size ends with the source; a known one must be reached.
    if (nLeft_ > 0) {
      MarkDamaged();
      Conclude();
    } else {
      DataEnded(nTaken_, {});
    }
  }
  return total;
}
