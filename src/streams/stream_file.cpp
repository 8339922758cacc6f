/*
 * Feeds the buffer from a platform file handle, either opened by name or passed in. Reads go
 * through RealFill until it reports the end; Skip seeks past unbuffered bytes where the handle has
 * an offset and reads through them otherwise.
 */
#include "stream_file.h"

#include <algorithm>

TStreamFile::~TStreamFile() {
  Close();
}

TStreamFile& TStreamFile::New(const std::string& name, std::int64_t handle) {
  Close();
  nError = 0;
  nHdl = handle > 0 ? handle : plataforma::OpenRead(name, pCancelar);
  if (nHdl <= 0) nError = plataforma::LastError();
  lMayWait_ = !CanSeek();
  // A failed open gets no block, so the stream stays closed.
  if (nHdl > 0) ReSize(nMax);
  return *this;
}

std::int64_t TStreamFile::RealFill(char* into, std::int64_t count) {
  if (!HasBuffer() || nHdl <= 0) return 0;
  const std::int64_t n = plataforma::Read(nHdl, into, count, lMayWait_ ? pCancelar : nullptr);
  // An interrupted read must not return a negative number, or Fill would disconnect a source that
  // may still deliver.
  if (n > 0 || n == plataforma::kInterrupted) return std::max<std::int64_t>(n, 0);
  if (n < 0) {
    nError = plataforma::LastError();
    if (alFallarLectura) alFallarLectura(nError);
  }
  return -1;  // the end of the file, or a read error that ends it
}

void TStreamFile::Disconnect() {
  if (nHdl > 0) {
    plataforma::Close(nHdl);
    // Zero keeps a repeated Disconnect from closing the handle twice.
    nHdl = 0;
  }
  TStreamBase::Disconnect();
}

std::int64_t TStreamFile::FileSize() {
  if (nHdl <= 1) return 0;
  const std::int64_t at = plataforma::Offset(nHdl);
  const std::int64_t size = plataforma::SeekEnd(nHdl);
  plataforma::SeekTo(nHdl, at);
  return std::max<std::int64_t>(size, 0);
}

bool TStreamFile::CanSeek() {
  return nHdl > 1 && plataforma::Offset(nHdl) >= 0;
}

void TStreamFile::Skip(std::int64_t count) {
  if (!CanSeek()) {
    TStreamBase::Skip(count);
    return;
  }
  std::int64_t left = std::max<std::int64_t>(count, 0);
  if (nLen >= left) {
    Remove(left);
  } else {
    left -= nLen;
    Remove(nLen);
    const std::int64_t cur = plataforma::Offset(nHdl);
    const std::int64_t end = FileSize();
    // With the first 100 bytes of a 200-byte file buffered, Skip(250) drops those, then moves on
    // by 100 instead of 150, so nPosition ends at 200.
    left = std::min(left, std::max<std::int64_t>(end - cur, 0));
    plataforma::SeekTo(nHdl, cur + left);
    nPosition += left;
  }
  Fill();
}
