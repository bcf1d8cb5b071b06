#include "settings/controllers/dropdown_controllers.h"

namespace slipway::Sorvane {

void FpsController::UpdateComponent(SettingsProfile& settings) {
  SetDropdownActive(!settings.vsync);
  ShowValue();
}

void ResolutionController::UpdateComponent(SettingsProfile&) {
  OfferCustomOption(SettingsValue(),
                    static_cast<int>(sorvane->GetDropdownResolutionOptions()->size()));
  ShowValue();
}

void RefreshRateController::UpdateComponent(SettingsProfile& settings) {
  SetDropdownActive(settings.vsync);
  CreateOptions(*sorvane->GetDropdownRefreshRateOptions(settings.resolutionIndex,
                                                        settings.GetFullScreenMode()));
  ShowValue();
}

void ShadowDistanceController::UpdateComponent(SettingsProfile& settings) {
  SetDropdownActive(settings.shadowModeIndex > 0);
  ShowValue();
}

void ShadowResolutionController::UpdateComponent(SettingsProfile& settings) {
  SetDropdownActive(settings.shadowModeIndex > 0);
  ShowValue();
}

}  // namespace slipway::Sorvane
