#pragma once

#include <vector>

#include "platform/base/service.h"

namespace slipway {

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximisedWindow, Windowed };

struct DisplayMode {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // in whole hertz

  bool operator==(const DisplayMode&) const = default;
};

struct ScreenState {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
  FullScreenMode fullScreenMode{};

  bool operator==(const ScreenState&) const = default;
};

// The screen that the game is shown on.
class Display : public Service<Display> {
 public:
  virtual std::vector<DisplayMode> SupportedModes() const = 0;
  virtual ScreenState State() const = 0;

  // The screen's full-screen flag.
  bool IsFullScreen() const { return State().fullScreenMode <= FullScreenMode::FullScreenWindow; }

  // A device may take up to five frames to carry this out.
  virtual void SetResolution(const ScreenState& request) = 0;

  // Stops the screen from going to sleep, for the rest of the run.
  virtual void KeepAwake() = 0;
};

}  // namespace slipway
