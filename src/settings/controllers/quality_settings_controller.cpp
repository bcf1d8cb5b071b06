/*
 * Offers the quality presets by name and turns a pick into pending edits of the view. Dropdown
 * positions are indices into Presets(), so Setup has to skip the same null entries.
 */
#include "settings/controllers/quality_settings_controller.h"

#include "platform/engine/log.h"

namespace slipway::Sorvane {

void QualitySettingsController::Setup() {
  std::vector<std::string> names;
  for (const ProfilePtr& preset : sorvane->GetQualitySettings()) {
    if (preset) {
      names.push_back(preset->name);
    } else {
      LogError("One of the runner's quality presets is missing, and is skipped.", &Owner());
    }
  }
  CreateOptions(names);
}

void QualitySettingsController::UpdateComponent(SettingsProfile& settings) {
  const auto presets = Presets();
  // With three presets and no match, the loop ends at index 3, one past the last preset.
  index = 0;
  while (index < presets.Length() && !presets[index]->CompareGraphicQuality(settings)) ++index;
  OfferCustomOption(index, presets.Length());
  ShowValue();
}

void QualitySettingsController::OnValueChanged(int value) {
  if (const auto presets = Presets(); value < presets.Length()) {
    presets[value]->UpdateStruct();
    // The copy is made before the edit, so whoever holds the old view keeps its values.
    sorvane->viewSettings = std::make_shared<SettingsProfile>(*View());
    View()->CopyGraphicQuality(*presets[value]);
  }
  SettingsComponentDropdown::OnValueChanged(value);
}

CheckedArray<ProfilePtr> QualitySettingsController::Presets() const {
  CheckedArray<ProfilePtr> presets;
  for (const ProfilePtr& preset : sorvane->GetQualitySettings()) {
    if (preset) presets.Append(preset);
  }
  return presets;
}

}  // namespace slipway::Sorvane
