#pragma once

#include "settings/ui/settings_component_dropdown.h"

namespace slipway::Sorvane {

// Picks one of the runner's quality presets, whose graphic part becomes a pending change of the
// view. It shows the first preset that matches the view, or else "Custom".
class QualitySettingsController : public SettingsComponentDropdown {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Quality Settings Dropdown";

 protected:
  void Setup() override;
  int& SettingsValue() override { return index; }
  bool AutoApplyValue() override { return false; }
  void OnValueChanged(int value) override;

 private:
  void UpdateComponent(SettingsProfile& settings) override;
  // The runner's presets, less any that are missing.
  CheckedArray<ProfilePtr> Presets() const;

  int index = 0;
};

}  // namespace slipway::Sorvane
