#include "settings/ui/settings_component_toggle.h"

#include "platform/engine/scene_object.h"

namespace slipway::Sorvane {

Event<bool>* SettingsComponentToggle::FindControl() {
  toggle = Owner().GetComponent<Toggle>();
  return toggle ? &toggle->ValueChanged() : nullptr;
}

void SettingsComponentToggle::ShowValue() { toggle->isOn = SettingsValue(); }

void SettingsComponentToggle::SetToggleActive(bool value) { toggle->interactable = value; }

}  // namespace slipway::Sorvane
