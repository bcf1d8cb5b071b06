// The texts that the dropdowns offer.

#include "settings/sorvane_runner.h"

namespace slipway::Sorvane {
namespace {

OptionsPtr Options(std::initializer_list<std::string> texts) {
  return std::make_shared<std::vector<std::string>>(texts);
}

// Keeps the order of the values, so a dropdown position is also an index into them. A new list is
// made each time, and holders of an earlier one keep it unchanged.
OptionsPtr OptionsFor(const auto& values, auto textOf) {
  OptionsPtr options = Options({});
  for (const auto& value : values) options->push_back(textOf(value));
  return options;
}

std::string Hertz(int rate) { return fmt::format("{0} Hz", rate); }

}  // namespace

void SorvaneRunner::UpdateDropdownOptions() {
  // ComputeResolutions fills the sizes and the rates together, so this one test covers both; the
  // updates below dereference them without a test.
  if (!screenSizes) RaiseNotSetUp();
  UpdateFpsOptions();
  UpdateResolutionOptions();
  UpdateRefreshRateOptions();
  UpdateAntiAliasingOptions();
  UpdateShadowOptions();
  UpdateShadowDistanceOptions();
  UpdateShadowResolutionOptions();
  UpdateTextureResolutionOptions();
}

void SorvaneRunner::UpdateFpsOptions() {
  fpsTextOptions = OptionsFor(authored.fpsOptions, [](int cap) {
    return cap == Graphics::kDefaultPacing ? "Unlimited FPS" : fmt::format("{0} FPS", cap);
  });
}

void SorvaneRunner::UpdateResolutionOptions() {
  resolutionTextOptions = OptionsFor(*screenSizes, [](const DisplayMode& size) {
    return fmt::format("{0}x{1}", size.width, size.height);
  });
}

void SorvaneRunner::UpdateRefreshRateOptions() {
  refreshRateTextOptions = {};
  // One list per screen size, with the rates in their listed order. GetRefreshRateFromIndex counts
  // from the end instead: of 60, 120 and 144, index 0 is 144, the last text here, so a dropdown
  // for it needs invertedIndex.
  for (const auto& rates : *refreshRates) refreshRateTextOptions.Append(OptionsFor(rates, Hertz));
  refreshRateTextFallbackOptions = Options({Hertz(Display::Instance().State().refreshRate)});
}

void SorvaneRunner::UpdateAntiAliasingOptions() {
  // The position is the exponent of the sample count: position 2, "4x MSAA", becomes 1 << 2 = 4
  // samples.
  antiAliasingOptions = Options({"Disabled", "2x MSAA", "4x MSAA", "8x MSAA"});
}

void SorvaneRunner::UpdateShadowOptions() {
  shadowModeOptions = Options({"No shadows", "Hard shadows", "Soft shadows"});
}

void SorvaneRunner::UpdateShadowDistanceOptions() {
  // In the order of the rows of kShadowRanges.
  shadowDistanceOptions = Options({"Low", "Medium", "High", "Ultra"});
}

void SorvaneRunner::UpdateShadowResolutionOptions() {
  shadowResolutionOptions = Options({"Low", "Medium", "High", "Ultra"});
}

void SorvaneRunner::UpdateTextureResolutionOptions() {
  textureResolutionOptions =
      Options({"Full Resolution", "Half Resolution", "Quarter Resolution", "Eighth Resolution"});
}

OptionsPtr SorvaneRunner::GetDropdownRefreshRateOptions(int resolutionIndex,
                                                        FullScreenMode fullScreenMode) const {
  RequireSetUp();
  // A window, or a size past the end of the list, gets the single rate that was read at the last
  // update.
  if (fullScreenMode == FullScreenMode::Windowed ||
      resolutionIndex >= refreshRateTextOptions.Length()) {
    return refreshRateTextFallbackOptions;
  }
  return refreshRateTextOptions[resolutionIndex];
}

}  // namespace slipway::Sorvane
