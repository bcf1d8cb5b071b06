#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/display.h"
#include "settings/checked_array.h"
#include "settings/settings_enums.h"

namespace slipway::Sorvane {

// One complete set of the player's settings. A copy shares nothing with its source.
class SettingsProfile {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Settings Profile";
  static constexpr std::string_view DefaultName = "Settings Profile";

  static constexpr int MAX_RENDERER_FEATURES = 30;
  static constexpr int MAX_AUDIO_MIXERS = 10;
  static constexpr int MAX_CUSTOM_BOOLEAN = 10;
  static constexpr int MAX_CUSTOM_FLOAT = 10;
  static constexpr int MAX_CUSTOM_INTEGER = 10;

  // Selects the last option of any list; as `resolutionIndex` it keeps the screen's size.
  static constexpr int kLastOption = 9999;

  SettingsProfile() { UpdateStruct(); }

  // Shown by the quality-preset dropdown. It is not part of the stored record.
  std::string name{DefaultName};

  int fpsIndex = kLastOption;
  int resolutionIndex = kLastOption;
  int refreshRateIndex = 0;  // counted from the end of the size's rates
  int antiAliasingIndex = kLastOption;
  int shadowModeIndex = kLastOption;
  int shadowDistanceIndex = kLastOption;
  int shadowResolutionIndex = kLastOption;
  int textureResolutionIndex = 0;
  float brightness = 0.5F;
  bool fullscreen = true;
  bool vsync = false;
  bool postProcessing = true;
  CheckedArray<bool> postProcessingEffect;
  CheckedArray<bool> rendererFeatures;  // kept, compared and stored, but never applied
  float masterVolume = 1;
  CheckedArray<float> audioMixerVolume;
  CheckedArray<bool> customBoolean;
  CheckedArray<float> customFloat;
  CheckedArray<int> customInteger;

  // Replaces each array of the wrong length with a new one of default values.
  void UpdateStruct();

  // Whether the parts that a quality preset sets are equal, index for index: 9999 equals only 9999.
  // Runs UpdateStruct on both profiles first.
  bool CompareGraphicQuality(SettingsProfile& other);

 private:
  friend class QualitySettingsController;
  friend class RefreshRateController;
  friend class SorvaneRunner;

  FullScreenMode GetFullScreenMode() const;
  void CopyGraphicQuality(const SettingsProfile& preset);
  bool HasShortArray() const;
};

// Profiles are shared by identity: one that the runner has replaced stays valid, with its old
// values, for whoever still holds it.
using ProfilePtr = std::shared_ptr<SettingsProfile>;

}  // namespace slipway::Sorvane
