// A stream whose source is the data of one ZIP member, read from another stream that stands at
// the member's first data byte, inflated or copied by the inflating core (`InflateCore`, which
// says how the end of a member is checked and what counts as damage). Callers read lines exactly
// as from a plain file; `nPosition` counts uncompressed bytes, while the source's `nPosition`
// counts compressed ones.
//
// The stream owns its source: when the member ends, or the stream is disconnected or closed, the
// source is closed too. The bytes delivered before damage was found stay delivered.
//
// The core runs in the stream's fills, going through its phases (`Phase`). With `lSegundoHilo`,
// deflated data go through those phases on a second thread (`InflateThread`), and this stream
// stays in `kSecondThread`, taking what that thread gives, until the member is over.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "inflate_core.h"
#include "stream_base.h"

class InflateThread;

class TStreamUnZip : public TStreamBase {
 public:
  TStreamUnZip();
  ~TStreamUnZip() override;

  // Where the reading of the member stands; every fill does what its phase calls for.
  using Phase = InflatePhase;

  bool lDamaged = false;            // the member could not be read to a sound end
  bool lDataEnded = false;          // the member's data were read to their end, sound or not
  std::function<void()> onDamaged;  // called once, when `lDamaged` becomes true
  // Set before `New`: deflated data are inflated on a second thread (`InflateThread`) while the
  // caller reads lines, with the same bytes, the same damage and the same end. The source is still
  // read on the caller's thread only, and `onDamaged` is called there. Where no thread can be
  // started the data are inflated in the fills, as without it.
  bool lSegundoHilo = false;

  // Reads the member whose data starts at the front of `source`. Without a source, or when zlib
  // refuses to start, the stream stays closed.
  TStreamUnZip& New(TStreamBase* source, const MiembroZip& miembro = {});

  // True until the member has been read and checked to its end (or its reading has failed), so
  // that the last fill can still tell a sound end from data that break off.
  bool IsConnected() override { return thread_ != nullptr || core_.Connected(); }
  std::int64_t RealFill(char* into, std::int64_t count) override;
  void Disconnect() override;

  Phase CurrentPhase() const { return thread_ ? Phase::kSecondThread : core_.CurrentPhase(); }

 private:
  // Sets `lDamaged` and tells `onDamaged`, the first time only.
  void MarkDamaged();
  // The second thread's member is over: the thread and the source are let go.
  void EndThread();

  InflateCore core_;  // the member's reading in the fills
  std::unique_ptr<InflateThread> thread_;
  TStreamBase* threadSource_ = nullptr;  // the source the second thread's member is read from
};
