#pragma once

#include <chrono>
#include <cstdint>

#include "platform/base/service.h"

namespace slipway {

using Seconds = std::chrono::duration<double>;

// The game's time. It stands still during a frame, and passes `scale` times as fast as real time.
class GameTime : public Service<GameTime> {
 public:
  double scale = 1;

  std::uint64_t Frame() const { return frame; }
  Seconds Now() const { return now; }
  Seconds FrameTime() const { return frameTime; }

 private:
  friend class Engine;

  void BeginFrame(Seconds realTimeElapsed) {
    ++frame;
    frameTime = realTimeElapsed * scale;
    now += frameTime;
  }

  std::uint64_t frame = 0;
  Seconds now{};
  Seconds frameTime{};
};

}  // namespace slipway
