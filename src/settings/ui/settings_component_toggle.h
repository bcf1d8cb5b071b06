#pragma once

#include "platform/engine/controls.h"
#include "settings/ui/settings_value_component.h"

namespace slipway::Sorvane {

// Binds the toggle on its object to a flag.
class SettingsComponentToggle : public SettingsValueComponent<bool> {
 public:
  using OnePerObject = SettingsComponentToggle;

 protected:
  SettingsComponentToggle() = default;

  void ShowValue() final;
  void SetToggleActive(bool value);

 private:
  Event<bool>* FindControl() final;
  bool HasControl() const final { return static_cast<bool>(toggle); }

  Handle<Toggle> toggle;
};

}  // namespace slipway::Sorvane
