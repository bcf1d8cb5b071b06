#pragma once

#include <algorithm>
#include <chrono>
#include <mutex>

namespace slipway {

// Tells a silent server from one bad item: the server is silent when a transfer times out and no
// other has had a byte while it waited. Any thread may call it.
class SilenceWatch {
 public:
  using Time = std::chrono::steady_clock::time_point;

  static Time Now() { return std::chrono::steady_clock::now(); }

  // Gives the time, from which that transfer is waiting again.
  Time NoteBytes() {
    const std::lock_guard lock(mutex);
    return lastBytes = Now();
  }

  void NoteTimeout(Time waitingSince) {
    const std::lock_guard lock(mutex);
    if (lastBytes <= waitingSince) lastSilence = std::max(lastSilence, waitingSince);
  }

  // Whether a whole time limit has passed in silence after `time`.
  bool WasSilentAfter(Time time) const {
    const std::lock_guard lock(mutex);
    return lastSilence >= time;
  }

 private:
  mutable std::mutex mutex;
  Time lastBytes = Time::min();
  Time lastSilence = Time::min();  // when it began
};

}  // namespace slipway
