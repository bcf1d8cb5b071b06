/*
 * Binds sliders to settings through template arguments: each class pairs a profile field with the
 * runner setter that applies it. The first two stand for a single value; the other two stand for
 * one element of an array, so their constructors also take its id.
 */
#pragma once

#include "settings/controllers/controller_shapes.h"
#include "settings/ui/settings_component_slider.h"

namespace slipway::Sorvane {

class BrightnessController
    : public FieldController<SettingsComponentSlider, &SettingsProfile::brightness,
                             &SorvaneRunner::SetBrightness> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Effect/Brightness Slider";
  using FieldController::FieldController;
};

class MasterVolumeController
    : public FieldController<SettingsComponentSlider, &SettingsProfile::masterVolume,
                             &SorvaneRunner::SetMasterVolume> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Sound/Master Volume Slider";
  using FieldController::FieldController;
};

// The id is a position in audioMixerVolume, from 0 to 9, and also selects the runner's mixer
// config at that position.
class AudioMixerVolumeController
    : public ElementController<SettingsComponentSlider, &SettingsProfile::audioMixerVolume,
                               &SorvaneRunner::SetAudioMixerVolume> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Sound/Audio Mixer Volume Slider";
  explicit AudioMixerVolumeController(bool autoApply = false, int audioMixerConfigId = 0)
      : ElementController(autoApply, audioMixerConfigId) {}
};

// Ids run from 0 to MAX_CUSTOM_FLOAT - 1, which is 9.
class CustomFloatController
    : public ElementController<SettingsComponentSlider, &SettingsProfile::customFloat,
                               &SorvaneRunner::SetCustomFloat> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Custom/Custom Float Slider";
  explicit CustomFloatController(bool autoApply = false, int customFloatId = 0)
      : ElementController(autoApply, customFloatId) {}
};

}  // namespace slipway::Sorvane
