#include "stream_file.h"

#include <algorithm>
#include <cstring>

TStreamFile::~TStreamFile() { Close(); }

TStreamFile& TStreamFile::New(const std::string& name, std::int64_t handle) {
  Close();
  nHdl = handle > 0 ? handle : plataforma::OpenRead(name);
  nAheadStart = nAheadEnd = 0;
  if (nHdl > 0) ReSize(nMax);
  return *this;
}

std::int64_t TStreamFile::RealFill(char* into, std::int64_t count) {
  if (!HasBuffer() || nHdl <= 0) return 0;
  if (nAheadStart == nAheadEnd) {
    if (!pAhead) pAhead = std::make_unique<char[]>(kAhead);
    const std::int64_t n = plataforma::Read(nHdl, pAhead.get(), kAhead);
    if (n <= 0) return -1;  // the end of the file and a read error alike end the source
    nAheadStart = 0;
    nAheadEnd = n;
  }
  const std::int64_t n = std::min(count, nAheadEnd - nAheadStart);
  std::memcpy(into, pAhead.get() + nAheadStart, static_cast<std::size_t>(n));
  nAheadStart += n;
  return n;
}

void TStreamFile::Disconnect() {
  if (nHdl > 0) {
    plataforma::Close(nHdl);
    nHdl = 0;
  }
  pAhead.reset();
  nAheadStart = nAheadEnd = 0;
  TStreamBase::Disconnect();
}

std::int64_t TStreamFile::Write(std::string_view) {
  // Results files are only ever read; the stream is opened read-only.
  return 0;
}

std::int64_t TStreamFile::Offset() const { return plataforma::Offset(nHdl) - (nAheadEnd - nAheadStart); }

std::int64_t TStreamFile::FileSize() {
  if (nHdl <= 1) return 0;
  const std::int64_t at = plataforma::Offset(nHdl);
  const std::int64_t size = plataforma::SeekEnd(nHdl);
  plataforma::SeekTo(nHdl, at);
  return std::max<std::int64_t>(size, 0);
}

void TStreamFile::Skip(Count count) {
  if (nHdl == 1) {
    TStreamBase::Skip(count);
    return;
  }
  std::int64_t left = std::max<std::int64_t>(count.value_or(0), 0);
  if (nLen >= left) {
    Remove(left);
  } else {
    left -= nLen;
    Remove(nLen);
    if (IsConnected()) {
      const std::int64_t cur = Offset();
      const std::int64_t end = FileSize();
      left = std::min(left, std::max<std::int64_t>(end - cur, 0));
      plataforma::SeekTo(nHdl, cur + left);
      nAheadStart = nAheadEnd = 0;
      nPosition += left;
    }
  }
  if (lAutoFill) Fill();
}
