// A ZIP member inflated on a second thread, so that reading an archive costs the slower of
// inflating and analysing, not their sum.
//
// The second thread runs an inflating core of its own over the member and places what it gives in
// a small ring of blocks; the caller's thread takes bytes from the ring into its line buffer, one
// fill at a time, as it would take them from the inflater itself. The second thread never touches
// the archive: when it has used up the compressed bytes it was given, it says so and waits, and
// the caller's thread, on its next fill, reads the archive and hands more over. A read that waits
// (a stalled pipe) therefore waits on the caller's thread, watching its cancel flag as ever, and
// the second thread only ever waits on the ring, so stopping it is immediate.
//
// What the inflating finds on the way (damage, the end of the data) is noted with the number of
// bytes inflated before it, and is told on the caller's thread in the fill whose bytes reach that
// number with room to spare, which is the fill that would have found it without a second thread.
// The bytes inflated before a fault are all handed out first; nothing crosses the ring early.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "inflate_core.h"
#include "stream_base.h"

class InflateThread {
 public:
  static constexpr int kBlocks = 4;
  static constexpr std::int64_t kBlock = 64 * 1024;

  // Starts inflating the member whose data stand at the front of `source`, which stays the
  // caller's: only `Take` reads it, on the caller's thread. nullptr when zlib refuses to start.
  static std::unique_ptr<InflateThread> Start(TStreamBase& source, const MiembroZip& miembro);
  // Stops the second thread wherever it is and waits for it (never longer than one block).
  ~InflateThread();
  InflateThread(const InflateThread&) = delete;
  InflateThread& operator=(const InflateThread&) = delete;

  // Moves up to `count` inflated bytes to `into` and returns how many. Waits while the second
  // thread inflates; reads `source` when the second thread has nothing left to inflate; returns
  // early, with what it has, when the next read of `source` might wait, or with nothing when a
  // read brought nothing (a cancelled wait). Afterwards `Damaged`, `DataEnded` and `Ended` tell
  // what was found before the bytes taken so far.
  std::int64_t Take(char* into, std::int64_t count);

  bool Damaged() const { return lDamaged_; }
  bool DataEnded() const { return lDataEnded_; }
  // The member is over: every byte inflated has been taken, and the second thread has stopped.
  bool Ended() const { return lEnded_; }

 private:
  // What the inflating had found once `at` bytes were inflated.
  struct Mark {
    std::int64_t at;
    bool damaged;
    bool dataEnded;
  };
  class Relay;

  explicit InflateThread(TStreamBase& source);
  // The second thread.
  void Run();
  void Note(std::int64_t at);
  // The second thread's source: the compressed bytes handed over, or 0 while none wait, -1 once
  // the archive has ended.
  std::int64_t TakeInput(char* into, std::int64_t count);
  // Reads the archive and hands what it gave over; false when the read brought nothing.
  bool Supply();
  // The caller's thread: something came from the second thread.
  bool ReaderHasWork() const;
  // Waits until `ready` holds: a moment of spinning (`spins` pauses, adapted to how the last
  // spins went), then asleep on `wake` until woken.
  static constexpr int kSpinsMax = 2000;
  template <typename Ready>
  void Await(std::atomic<bool>& sleeps, std::condition_variable& wake, Ready ready, int& spins);
  // Wakes the thread that sleeps on `wake`, if it does.
  void Wake(const std::atomic<bool>& sleeps, std::condition_variable& wake);

  TStreamBase& source_;
  std::unique_ptr<Relay> relay_;
  InflateCore core_;  // the second thread's own, over `relay_`
  std::array<std::unique_ptr<char[]>, kBlocks> ring_;
  std::array<std::int64_t, kBlocks> length_{};

  // What the two threads share. The ring's counters are read without the lock, so that taking
  // and giving back a block costs no system call; a thread with nothing to do spins a moment and
  // then sleeps on its condition, and the other wakes it only when it sleeps.
  std::atomic<std::uint64_t> published_{0};  // blocks the second thread has filled
  std::atomic<std::uint64_t> released_{0};   // blocks the caller's thread has emptied
  std::atomic<std::uint64_t> wants_{0};      // times the second thread has run out of input
  std::atomic<bool> marksWaiting_{false};    // `marks_` holds something
  std::atomic<bool> ended_{false};           // the second thread has published all and stopped
  std::atomic<bool> stop_{false};
  std::atomic<bool> readerSleeps_{false};
  std::atomic<bool> workerSleeps_{false};
  std::mutex mutex_;
  std::condition_variable wakeReader_;
  std::condition_variable wakeWorker_;
  // Under `mutex_`.
  std::vector<Mark> marks_;   // found before the bytes published, not yet looked at
  std::string input_;         // compressed bytes handed over
  std::size_t inputAt_ = 0;   // the first not taken yet
  bool sourceEnded_ = false;  // the archive has nothing more

  // The second thread's own.
  int workerSpins_ = kSpinsMax;
  std::vector<Mark> found_;  // found, not yet published with the bytes before them
  bool notedDataEnded_ = false;
  std::int64_t produced_ = 0;  // bytes inflated

  // The caller's thread's own.
  int readerSpins_ = kSpinsMax;
  std::vector<Mark> due_;
  std::size_t dueAt_ = 0;
  bool holding_ = false;        // the block `released_ % kBlocks` is published and being emptied
  std::int64_t blockAt_ = 0;    // its next byte
  std::uint64_t supplied_ = 0;  // times input was handed over
  std::int64_t taken_ = 0;      // bytes taken
  bool lDamaged_ = false;
  bool lDataEnded_ = false;
  bool lEnded_ = false;

  std::thread thread_;
};
