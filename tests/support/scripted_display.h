#pragma once

#include <map>

#include "platform/engine/display.h"
#include "support/engine_test.h"

namespace slipway::test {

// A screen that records requests and carries each out `lag` frames later.
class ScriptedDisplay : public Display {
 public:
  std::vector<DisplayMode> modes = {
      {1920, 1080, 60}, {1920, 1080, 90}, {1280, 720, 50}, {1920, 1080, 120}, {800, 600, 60}};
  int lag = 0;
  std::vector<ScreenState> requests;
  bool awake = false;

  ScriptedDisplay() { Reset(); }

  // Back to the first state, as for a new run.
  void Reset() { timeline = {{0, {1920, 1080, 60, FullScreenMode::FullScreenWindow}}}; }

  // What the player or the window system does.
  void ChangeFromOutside(const ScreenState& state) { timeline[Frame()] = state; }

  std::vector<DisplayMode> SupportedModes() const override { return modes; }
  ScreenState State() const override { return std::prev(timeline.upper_bound(Frame()))->second; }
  void SetResolution(const ScreenState& request) override {
    requests.push_back(request);
    timeline[Frame() + lag] = request;
  }
  void KeepAwake() override { awake = true; }

 private:
  static std::uint64_t Frame() { return GameTime::Instance().Frame(); }

  std::map<std::uint64_t, ScreenState> timeline;
};

}  // namespace slipway::test
