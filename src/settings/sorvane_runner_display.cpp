// The display lists, the display buffer, and the take-over of changes made from outside.

#include <algorithm>

#include "platform/engine/waits.h"
#include "settings/sorvane_runner.h"

namespace slipway::Sorvane {
namespace {

// How long a device may take to carry out a request.
constexpr int kDisplayLagFrames = 5;

// The length of `sizes` when none matches.
int IndexOf(const CheckedArray<DisplayMode>& sizes, auto matches) {
  return static_cast<int>(std::find_if(sizes.begin(), sizes.end(), matches) - sizes.begin());
}

}  // namespace

void SorvaneRunner::ComputeResolutions() {
  const auto modes = Display::Instance().SupportedModes();  // first, since it may fail
  auto& sizes = screenSizes.emplace();
  auto& rates = refreshRates.emplace();
  for (const DisplayMode& mode : modes) {
    const int index = IndexOf(sizes, [&](const DisplayMode& size) {
      return size.width == mode.width && size.height == mode.height;
    });
    if (index == sizes.Length()) {
      sizes.Append(mode);
      rates.Append({});
    }
    rates[index].Append(mode.refreshRate);
  }
  supportedRefreshRateFallback = Display::Instance().State().refreshRate;
}

void SorvaneRunner::ClearDisplayBuffer() {
  // Just after a request the screen may still show its old state, and asking for that again would
  // undo the request. The buffer then already holds what the screen is about to show.
  if (!MayBeCatchingUp()) displayBuffer = Display::Instance().State();
}

void SorvaneRunner::ApplyDisplayBuffer() {
  Display::Instance().SetResolution(displayBuffer);
  updatingDisplay = true;
  displayRequestFrame = GameTime::Instance().Frame();
}

bool SorvaneRunner::MayBeCatchingUp() const {
  return updatingDisplay && GameTime::Instance().Frame() < displayRequestFrame + kDisplayLagFrames;
}

// Until the screen has caught up with the latest request, its old state would pass for a change
// from outside and be saved over the player's choice.
Task<> SorvaneRunner::WaitForDisplay() {
  while (updatingDisplay) {
    for (int i = 0; i < kDisplayLagFrames; ++i) co_await EndOfFrame();
    updatingDisplay = MayBeCatchingUp();
  }
}

// An index past the end of a display list has a meaning; a negative one has none, and once stored
// would spoil every later apply.
void SorvaneRunner::RefuseNegative(const char* setting, int index) {
  if (index < 0) throw IndexOutOfRangeError("The {} index {} is out of range.", setting, index);
}

void SorvaneRunner::SetResolution_Internal(int value) {
  if (!enableResolution) return;
  RefuseNegative("resolution", value);
  Store(&SettingsProfile::resolutionIndex, value);
  if (value >= screenSizes->Length()) return;  // keeps the screen's size
  displayBuffer.width = (*screenSizes)[value].width;
  displayBuffer.height = (*screenSizes)[value].height;
}

void SorvaneRunner::SetRefreshRate_Internal(int refreshRateIndex) {
  if (!enableRefreshRate) return;
  displayBuffer.refreshRate =
      GetRefreshRateFromIndex(refreshRateIndex);  // first, since it may fail
  Store(&SettingsProfile::refreshRateIndex, refreshRateIndex);
}

void SorvaneRunner::SetFullscreen_Internal(bool value) {
  if (!enableFullscreen) return;
  Store(&SettingsProfile::fullscreen, value);
  displayBuffer.fullScreenMode = Applied().GetFullScreenMode();
}

int SorvaneRunner::GetRefreshRateFromIndex(int refreshRateIndex) const {
  RefuseNegative("refresh rate", refreshRateIndex);
  const int size = GetResolution();
  if (size >= refreshRates->Length()) return supportedRefreshRateFallback;
  const CheckedArray<int>& rates = (*refreshRates)[size];
  if (refreshRateIndex >= rates.Length()) return supportedRefreshRateFallback;
  return rates[rates.Length() - 1 - refreshRateIndex];
}

bool SorvaneRunner::IsCurrentResolution(const DisplayMode& resolution) {
  const ScreenState screen = Display::Instance().State();
  return resolution.width == screen.width && resolution.height == screen.height;
}

bool SorvaneRunner::FixResolution() {
  if (!enableResolution) return false;
  const int index = IndexOf(*screenSizes, IsCurrentResolution);
  if (index == GetResolution()) return false;
  SetResolution_Internal(index);
  return true;
}

bool SorvaneRunner::FixFullscreen() {
  if (!enableFullscreen) return false;
  const Display& display = Display::Instance();
  if (display.State().fullScreenMode == Applied().GetFullScreenMode()) return false;
  SetFullscreen_Internal(display.IsFullScreen());
  return true;
}

bool SorvaneRunner::FixExternalChanges() {
  ClearDisplayBuffer();
  const bool resized = FixResolution();
  const bool switchedMode = FixFullscreen();
  if (resized || switchedMode) ApplyDisplayBuffer();
  return resized || switchedMode;
}

}  // namespace slipway::Sorvane
