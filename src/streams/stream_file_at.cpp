/*
 * Each fill asks the first stream for its handle anew and advances only the offset kept here.
 */
#include "stream_file_at.h"

#include "plataforma.h"

TStreamFileAt::~TStreamFileAt() {
  Close();
}

TStreamFileAt& TStreamFileAt::New(TStreamFile& file, std::int64_t from) {
  Close();
  if (!file.CanSeek() || from < 0) return *this;
  file_ = &file;
  nAt_ = from;
  ReSize(nMax);
  nPosition = from;
  return *this;
}

std::int64_t TStreamFileAt::RealFill(char* into, std::int64_t count) {
  const plataforma::Handle h = file_ != nullptr ? file_->nHdl : 0;
  if (h <= 1) return -1;
  const std::int64_t back = plataforma::Offset(h);
  if (back < 0 || plataforma::SeekTo(h, nAt_) != nAt_) return -1;
  const std::int64_t n = plataforma::Read(h, into, count);
  // Put back before the result is judged, so that it happens after an empty or failed read too.
  plataforma::SeekTo(h, back);
  if (n <= 0) return -1;
  nAt_ += n;
  return n;
}
