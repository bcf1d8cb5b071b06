#pragma once

#include "platform/engine/controls.h"
#include "settings/ui/settings_value_component.h"

namespace slipway::Sorvane {

// Binds the slider on its object, in whole steps from 0 to 100, to a value from 0 to 1.
class SettingsComponentSlider : public SettingsValueComponent<float> {
 public:
  using OnePerObject = SettingsComponentSlider;

 protected:
  SettingsComponentSlider() = default;

  void ShowValue() final;

 private:
  Event<float>* FindControl() final;
  bool HasControl() const final { return static_cast<bool>(slider); }
  float ToStored(float shown) const final;

  Handle<Slider> slider;
};

}  // namespace slipway::Sorvane
