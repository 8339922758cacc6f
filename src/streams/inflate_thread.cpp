#include "inflate_thread.h"

#include <algorithm>
#include <cstring>

// The second thread's source: the compressed bytes the caller's thread handed over.
class InflateThread::Relay : public TStreamBase {
 public:
  explicit Relay(InflateThread& owner) : owner_(owner) {
    nMax = kBlock;
    New();
  }
  ~Relay() override { Close(); }
  bool IsConnected() override { return connected_; }
  std::int64_t RealFill(char* into, std::int64_t count) override { return owner_.TakeInput(into, count); }
  void Disconnect() override { connected_ = false; }

 private:
  InflateThread& owner_;
  bool connected_ = true;
};

std::unique_ptr<InflateThread> InflateThread::Start(TStreamBase& source, const MiembroZip& miembro) {
  std::unique_ptr<InflateThread> t(new InflateThread(source, miembro));
  if (!t->unzip_->IsConnected()) return nullptr;
  t->thread_ = std::thread([p = t.get()] { p->Run(); });
  return t;
}

InflateThread::InflateThread(TStreamBase& source, const MiembroZip& miembro)
    : source_(source), relay_(std::make_unique<Relay>(*this)), unzip_(std::make_unique<TStreamUnZip>()) {
  for (auto& block : ring_) block = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(kBlock));
  unzip_->nMax = 1;  // its own buffer stays unused: its fills go straight into the ring's blocks
  unzip_->alDanarse = [this] { Note(unzip_->Delivered()); };
  unzip_->New(relay_.get(), miembro);
}

InflateThread::~InflateThread() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wakeWorker_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void InflateThread::Note(std::int64_t at) {
  found_.push_back(Mark{at, unzip_->lDanado, unzip_->lFinDatos});
  notedDataEnded_ = unzip_->lFinDatos;
}

void InflateThread::Run() {
  std::uint64_t published = 0;  // this thread's copy of `published_`, which only it changes
  std::int64_t length = 0;      // bytes in the block being filled
  for (;;) {
    {
      // A full ring is waited on until half of it is free, so that the two threads do not take
      // turns at every block.
      std::unique_lock<std::mutex> lock(mutex_);
      if (published - released_ >= kBlocks) {
        workerWaits_ = true;
        wakeWorker_.wait(lock, [&] { return stop_ || published - released_ <= kBlocks / 2; });
        workerWaits_ = false;
      }
      if (stop_) return;
    }
    const std::size_t block = published % kBlocks;
    const std::int64_t n = unzip_->RealFill(ring_[block].get() + length, kBlock - length);
    if (n > 0) {
      length += n;
      produced_ += n;
    }
    if (unzip_->lFinDatos != notedDataEnded_) Note(produced_);
    const bool ended = !unzip_->IsConnected();
    // Nothing now and not over: every compressed byte handed over has been used up.
    const bool starved = n <= 0 && !ended;

    std::unique_lock<std::mutex> lock(mutex_);
    if (length == kBlock || ((ended || starved) && length > 0)) {
      length_[block] = length;
      published = ++published_;
      length = 0;
    }
    // What was found goes with the bytes inflated before it (marks come in the order of `at`).
    const std::int64_t shown = produced_ - length;
    const auto later = std::find_if(found_.begin(), found_.end(), [&](const Mark& m) { return m.at > shown; });
    marks_.insert(marks_.end(), found_.begin(), later);
    found_.erase(found_.begin(), later);
    worker_ = ended ? Worker::kEnded : starved ? Worker::kWaitingForInput : Worker::kInflating;
    if (readerWaits_) wakeReader_.notify_one();
    if (ended) return;
    if (starved) {
      wakeWorker_.wait(lock, [&] { return stop_ || inputAt_ < input_.size() || sourceEnded_; });
      if (stop_) return;
      worker_ = Worker::kInflating;
    }
  }
}

std::int64_t InflateThread::TakeInput(char* into, std::int64_t count) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto left = static_cast<std::int64_t>(input_.size() - inputAt_);
  if (left == 0) return sourceEnded_ ? -1 : 0;
  const std::int64_t n = std::min(count, left);
  std::memcpy(into, input_.data() + inputAt_, static_cast<std::size_t>(n));
  inputAt_ += static_cast<std::size_t>(n);
  return n;
}

bool InflateThread::Supply() {
  // A pipe that has stalled is waited for here, on the caller's thread, watching its cancel flag.
  if (source_.Len() == 0) source_.Fill();
  const std::int64_t n = source_.Len();
  if (n == 0 && source_.IsActive()) return false;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    input_.assign(source_.Data(), static_cast<std::size_t>(n));
    inputAt_ = 0;
    source_.Remove(n);
    sourceEnded_ = !source_.IsActive();
  }
  wakeWorker_.notify_one();
  return true;
}

std::int64_t InflateThread::Take(char* into, std::int64_t count) {
  std::int64_t total = 0;
  while (count > 0 && !lEnded_) {
    // What was found before the next byte is told before that byte goes out.
    for (; dueAt_ < due_.size() && due_[dueAt_].at <= taken_; ++dueAt_) {
      lDamaged_ = lDamaged_ || due_[dueAt_].damaged;
      lDataEnded_ = lDataEnded_ || due_[dueAt_].dataEnded;
    }
    if (holding_) {
      const std::size_t block = released_ % kBlocks;
      std::int64_t n = std::min(count, length_[block] - blockAt_);
      if (dueAt_ < due_.size()) n = std::min(n, due_[dueAt_].at - taken_);
      std::memcpy(into, ring_[block].get() + blockAt_, static_cast<std::size_t>(n));
      into += n;
      count -= n;
      total += n;
      taken_ += n;
      blockAt_ += n;
      if (blockAt_ == length_[block]) {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++released_;
        holding_ = false;
        blockAt_ = 0;
        if (workerWaits_ && published_ - released_ <= kBlocks / 2) wakeWorker_.notify_one();
      }
      continue;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (!marks_.empty()) {
      if (dueAt_ == due_.size()) {
        due_.clear();
        dueAt_ = 0;
      }
      due_.insert(due_.end(), marks_.begin(), marks_.end());
      marks_.clear();
      continue;
    }
    if (released_ < published_) {
      holding_ = true;
      continue;
    }
    if (worker_ == Worker::kEnded) {
      lEnded_ = true;
      break;
    }
    if (worker_ == Worker::kWaitingForInput && inputAt_ == input_.size()) {
      // A read may wait: the bytes taken go out first, as the lines that arrived before a pipe
      // stalled must.
      if (total > 0 && source_.Len() == 0) break;
      lock.unlock();
      if (!Supply()) break;
      continue;
    }
    readerWaits_ = true;
    wakeReader_.wait(lock, [&] {
      return !marks_.empty() || released_ < published_ || worker_ == Worker::kEnded ||
             (worker_ == Worker::kWaitingForInput && inputAt_ == input_.size());
    });
    readerWaits_ = false;
  }
  return total;
}
