#pragma once

#include <chrono>

#include "platform/engine/game_time.h"

namespace slipway {

// Keeps the frame loop at the target frame rate, or else at the screen's, by sleeping.
class FramePacer {
 public:
  // Gives the real time since the frame before. A signal cuts the sleep short.
  Seconds WaitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastFrame = Clock::now();
  Clock::time_point lastDue;
};

}  // namespace slipway
