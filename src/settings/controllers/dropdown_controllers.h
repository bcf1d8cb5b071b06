#pragma once

#include <string>
#include <utility>
#include <vector>

#include "settings/controllers/controller_shapes.h"
#include "settings/ui/settings_component_dropdown.h"

namespace slipway::Sorvane {

// A dropdown that copies one of the runner's option lists, once, when it registers.
template <auto Field, auto Setter, auto Options>
class ListController : public FieldController<SettingsComponentDropdown, Field, Setter> {
 public:
  using FieldController<SettingsComponentDropdown, Field, Setter>::FieldController;

 protected:
  void Setup() override { this->CreateOptions(*((*this->sorvane).*Options)()); }
};

// Interactable only while vertical sync is off.
class FpsController : public ListController<&SettingsProfile::fpsIndex, &SorvaneRunner::SetFps,
                                            &SorvaneRunner::GetDropdownFpsOptions> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Display/Fps Dropdown";
  using ListController::ListController;

 private:
  void UpdateComponent(SettingsProfile& settings) override;
};

// Shows "Custom" while the index names no listed size.
class ResolutionController
    : public ListController<&SettingsProfile::resolutionIndex, &SorvaneRunner::SetResolution,
                            &SorvaneRunner::GetDropdownResolutionOptions> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Display/Resolution Dropdown";
  using ListController::ListController;

 private:
  void UpdateComponent(SettingsProfile& settings) override;
};

// Offers the rates of the view's screen size. Interactable only while vertical sync is on.
class RefreshRateController
    : public FieldController<SettingsComponentDropdown, &SettingsProfile::refreshRateIndex,
                             &SorvaneRunner::SetRefreshRate> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Display/Refresh Rate Dropdown";
  using FieldController::FieldController;

 protected:
  void Setup() override { invertedIndex = true; }

 private:
  void UpdateComponent(SettingsProfile& settings) override;
};

class AntiAliasingController
    : public ListController<&SettingsProfile::antiAliasingIndex, &SorvaneRunner::SetAntiAliasing,
                            &SorvaneRunner::GetDropdownAntiAliasingOptions> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Graphic/Anti Aliasing Dropdown";
  using ListController::ListController;
};

class ShadowModeController
    : public ListController<&SettingsProfile::shadowModeIndex, &SorvaneRunner::SetShadowMode,
                            &SorvaneRunner::GetDropdownShadowModeOptions> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Graphic/Shadow Mode Dropdown";
  using ListController::ListController;
};

// Interactable only while shadows are on.
class ShadowDistanceController
    : public ListController<&SettingsProfile::shadowDistanceIndex,
                            &SorvaneRunner::SetShadowDistance,
                            &SorvaneRunner::GetDropdownShadowDistanceOptions> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Graphic/Shadow Distance Dropdown";
  using ListController::ListController;

 private:
  void UpdateComponent(SettingsProfile& settings) override;
};

// Interactable only while shadows are on.
class ShadowResolutionController
    : public ListController<&SettingsProfile::shadowResolutionIndex,
                            &SorvaneRunner::SetShadowResolution,
                            &SorvaneRunner::GetDropdownShadowResolutionOptions> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Graphic/Shadow Resolution Dropdown";
  using ListController::ListController;

 private:
  void UpdateComponent(SettingsProfile& settings) override;
};

class TextureResolutionController
    : public ListController<&SettingsProfile::textureResolutionIndex,
                            &SorvaneRunner::SetTextureResolution,
                            &SorvaneRunner::GetDropdownTextureResolutionOptions> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Graphic/Texture Resolution Dropdown";
  using ListController::ListController;
};

class CustomIntegerController
    : public ElementController<SettingsComponentDropdown, &SettingsProfile::customInteger,
                               &SorvaneRunner::SetCustomInteger> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Custom/Custom Integer Dropdown";
  explicit CustomIntegerController(bool autoApply = false, int customIntegerId = 0,
                                   std::vector<std::string> options = {})
      : ElementController(autoApply, customIntegerId), options(std::move(options)) {}

 protected:
  void Setup() override { CreateOptions(options); }

 private:
  std::vector<std::string> options;
};

}  // namespace slipway::Sorvane
