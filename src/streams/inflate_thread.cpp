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
  std::int64_t RealFill(char* into, std::int64_t count) override {
    return owner_.TakeInput(into, count);
  }
  void Disconnect() override { connected_ = false; }

 private:
  InflateThread& owner_;
  bool connected_ = true;
};

std::unique_ptr<InflateThread> InflateThread::Start(TStreamBase& source,
                                                    const MiembroZip& miembro) {
  std::unique_ptr<InflateThread> t(new InflateThread(source));
  if (!t->core_.Start(t->relay_.get(), miembro)) return nullptr;
  t->thread_ = std::thread([p = t.get()] { p->Run(); });
  return t;
}

InflateThread::InflateThread(TStreamBase& source)
    : source_(source), relay_(std::make_unique<Relay>(*this)) {
  for (auto& block : ring_)
    block = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(kBlock));
  core_.onDamaged = [this] { Note(core_.Delivered()); };
}

InflateThread::~InflateThread() {
  stop_ = true;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    wakeWorker_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
}

namespace {

// A pause of a few dozen cycles inside a wait that spins, without a system call.
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace

template <typename Ready>
void InflateThread::Await(std::atomic<bool>& sleeps, std::condition_variable& wake, Ready ready,
                          int& spins) {
  // The other thread usually brings what is awaited within a few microseconds (a block is about
  // twenty): sleeping at once would cost two system calls and a switch every time. Where the
  // other thread has no core of its own (a busy machine), spinning only delays it: a spin that
  // fails halves the next one, one that succeeds doubles it. Then a few turns are given away,
  // and then the thread sleeps.
  for (int i = 0; i < spins; ++i) {
    if (ready()) {
      spins = std::min(spins * 2, kSpinsMax);
      return;
    }
    Pause();
  }
  spins = std::max(spins / 2, 1);
  for (int i = 0; i < 8; ++i) {
    if (ready()) return;
    std::this_thread::yield();
  }
  std::unique_lock<std::mutex> lock(mutex_);
  sleeps = true;  // before `ready` is looked at again: whoever makes it true then sees this
  wake.wait(lock, ready);
  sleeps = false;
}

void InflateThread::Wake(const std::atomic<bool>& sleeps, std::condition_variable& wake) {
  if (!sleeps) return;
  // Taking the lock waits until the sleeper is in `wait`, so the wakening cannot come before it.
  const std::lock_guard<std::mutex> lock(mutex_);
  wake.notify_one();
}

void InflateThread::Note(std::int64_t at) {
  found_.push_back(Mark{at, core_.lDamaged, core_.lDataEnded});
  notedDataEnded_ = core_.lDataEnded;
}

void InflateThread::Run() {
  std::uint64_t published = 0;  // this thread's copy of `published_`, which only it changes
  std::int64_t length = 0;      // bytes in the block being filled
  for (;;) {
    // A full ring is waited on until half of it is free, so that the two threads do not take
    // turns at every block.
    if (published - released_ >= kBlocks)
      Await(
          workerSleeps_, wakeWorker_, [&] { return stop_ || published - released_ <= kBlocks / 2; },
          workerSpins_);
    if (stop_) return;
    const std::size_t block = published % kBlocks;
    const std::int64_t n = core_.Fill(ring_[block].get() + length, kBlock - length);
    if (n > 0) {
      length += n;
      produced_ += n;
    }
    if (core_.lDataEnded != notedDataEnded_) Note(produced_);
    const bool ended = !core_.Connected();
    // Nothing now and not over: every compressed byte handed over has been used up.
    const bool starved = n <= 0 && !ended;
    const bool publish = length == kBlock || ((ended || starved) && length > 0);

    // What was found goes out with the bytes inflated before it, and before them (marks come in
    // the order of `at`).
    const std::int64_t shown = publish ? produced_ : produced_ - length;
    const auto later =
        std::find_if(found_.begin(), found_.end(), [&](const Mark& m) { return m.at > shown; });
    if (later != found_.begin()) {
      const std::lock_guard<std::mutex> lock(mutex_);
      marks_.insert(marks_.end(), found_.begin(), later);
      marksWaiting_ = true;
    }
    found_.erase(found_.begin(), later);
    if (publish) {
      length_[block] = length;
      published = ++published_;
      length = 0;
    }
    if (ended) ended_ = true;
    if (starved) ++wants_;
    Wake(readerSleeps_, wakeReader_);
    if (ended) return;
    if (starved) {
      std::unique_lock<std::mutex> lock(mutex_);
      wakeWorker_.wait(lock, [&] { return stop_ || inputAt_ < input_.size() || sourceEnded_; });
      if (stop_) return;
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
    wakeWorker_.notify_one();
  }
  ++supplied_;
  return true;
}

bool InflateThread::ReaderHasWork() const {
  return released_ < published_ || marksWaiting_ || wants_ > supplied_ || ended_;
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
        holding_ = false;
        blockAt_ = 0;
        const std::uint64_t released = ++released_;
        if (published_ - released <= kBlocks / 2) Wake(workerSleeps_, wakeWorker_);
      }
      continue;
    }
    // The second thread publishes its blocks and marks before it says it ended or ran out of
    // input, and its marks before the blocks after them: looked at in the other order, nothing
    // published is missed.
    const bool ended = ended_;
    const bool wanted = wants_ > supplied_;
    if (marksWaiting_) {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (dueAt_ == due_.size()) {
        due_.clear();
        dueAt_ = 0;
      }
      due_.insert(due_.end(), marks_.begin(), marks_.end());
      marks_.clear();
      marksWaiting_ = false;
      continue;
    }
    if (released_ < published_) {
      if (marksWaiting_) continue;  // published with the block: told before its bytes
      holding_ = true;
      continue;
    }
    if (ended) {  // seen before the last blocks and marks were looked for: none is left
      lEnded_ = true;
      break;
    }
    if (wanted) {
      // A read may wait: the bytes taken go out first, as the lines that arrived before a pipe
      // stalled must.
      if (total > 0 && source_.Len() == 0) break;
      if (!Supply()) break;
      continue;
    }
    Await(
        readerSleeps_, wakeReader_, [this] { return ReaderHasWork(); }, readerSpins_);
  }
  return total;
}
