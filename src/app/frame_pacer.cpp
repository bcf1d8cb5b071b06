#include "app/frame_pacer.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/engine/display.h"
#include "platform/engine/graphics.h"

namespace slipway {

Seconds FramePacer::WaitForNextFrame() {
  using std::chrono::nanoseconds;
  using std::chrono::seconds;

  const int target = Graphics::Instance().targetFrameRate;
  const int rate = std::max(target > 0 ? target : Display::Instance().State().refreshRate, 1);

  // Counted from when the last frame was due, so that oversleeping does not add up; but frames that
  // have been missed are not made up for.
  const auto start = Clock::now();
  lastDue = std::max(lastDue + nanoseconds(seconds(1)) / rate, start);
  const nanoseconds wait = lastDue - start;
  const timespec duration{.tv_sec = wait / seconds(1), .tv_nsec = (wait % seconds(1)).count()};
  ::nanosleep(&duration, nullptr);

  const auto now = Clock::now();
  return now - std::exchange(lastFrame, now);
}

}  // namespace slipway
