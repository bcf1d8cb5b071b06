#include "settings/ui/settings_component_slider.h"

#include "platform/engine/scene_object.h"

namespace slipway::Sorvane {
namespace {

constexpr float kSteps = 100;

}  // namespace

Event<float>* SettingsComponentSlider::FindControl() {
  slider = Owner().GetComponent<Slider>();
  if (!slider) return nullptr;
  slider->SetRange(0, kSteps);
  slider->SetWholeNumbers(true);
  return &slider->ValueChanged();
}

void SettingsComponentSlider::ShowValue() { slider->SetValue(SettingsValue() * kSteps); }

float SettingsComponentSlider::ToStored(float shown) const { return shown / kSteps; }

}  // namespace slipway::Sorvane
