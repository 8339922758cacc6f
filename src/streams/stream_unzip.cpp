#include "stream_unzip.h"

#include <system_error>

#include "inflate_thread.h"

TStreamUnZip::TStreamUnZip() {
  core_.onDamaged = [this] {
    lDataEnded = core_.lDataEnded;
    MarkDamaged();
  };
}

TStreamUnZip::~TStreamUnZip() {
  Close();
}

TStreamUnZip& TStreamUnZip::New(TStreamBase* source, const MiembroZip& miembro) {
  Close();
  lDamaged = lDataEnded = false;
  if (source == nullptr) return *this;
  if (miembro.nMetodo != 0 && lSegundoHilo) {
    bool lSinHilo = false;
    try {
      thread_ = InflateThread::Start(*source, miembro);
    } catch (const std::system_error&) {
      lSinHilo = true;  // no thread to be had: the fills inflate, as without one
    }
    if (!lSinHilo) {
      if (!thread_) return *this;  // zlib refused to start
      threadSource_ = source;
      ReSize(nMax);
      return *this;
    }
  }
  if (!core_.Start(source, miembro)) return *this;
  ReSize(nMax);
  return *this;
}

void TStreamUnZip::Disconnect() {
  EndThread();
  core_.Conclude();
  TStreamBase::Disconnect();
}

void TStreamUnZip::EndThread() {
  thread_.reset();  // stops the second thread and waits for it
  if (threadSource_ == nullptr) return;
  threadSource_->Close();
  threadSource_ = nullptr;
}

void TStreamUnZip::MarkDamaged() {
  if (lDamaged) return;
  lDamaged = true;
  if (onDamaged) onDamaged();
}

std::int64_t TStreamUnZip::RealFill(char* into, std::int64_t count) {
  if (!thread_) {
    const std::int64_t n = core_.Fill(into, count);
    lDataEnded = core_.lDataEnded;
    return n;
  }
  const std::int64_t n = thread_->Take(into, count);
  // What the second thread found before the bytes taken, in the order it found it.
  if (thread_->DataEnded()) lDataEnded = true;
  if (thread_->Damaged()) MarkDamaged();
  if (thread_->Ended()) EndThread();
  if (n > 0) return n;
  return IsConnected() ? 0 : -1;
}
