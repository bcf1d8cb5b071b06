#include "platform/engine/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"

namespace slipway {

bool Control::TakesInput() const {
  return interactable && !IsDestroyed() && Owner().IsActiveInScene();
}

void Button::Click() {
  if (TakesInput()) clicked.Raise();
}

void Toggle::Flip() {
  if (!TakesInput()) return;
  isOn = !isOn;
  valueChanged.Raise(isOn);
}

void Slider::SetRange(float newMinimum, float newMaximum) {
  if (!(newMinimum <= newMaximum)) {
    throw Error("A slider cannot range from {} to {}.", newMinimum, newMaximum);
  }
  minimum = newMinimum;
  maximum = newMaximum;
  SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers = whole;
  SetValue(value);
}

void Slider::SetValue(float newValue) {
  if (wholeNumbers) newValue = std::round(newValue);
  value = std::isnan(newValue) ? minimum : std::clamp(newValue, minimum, maximum);
}

void Slider::Drag(float newValue) {
  if (!TakesInput()) return;
  const float before = value;
  SetValue(newValue);
  if (value != before) valueChanged.Raise(value);
}

void Dropdown::RefreshCaption() { caption = HasOption(position) ? options[position] : ""; }

void Dropdown::Pick(int option) {
  if (!TakesInput() || !HasOption(option)) return;
  position = option;
  RefreshCaption();
  valueChanged.Raise(option);
}

}  // namespace slipway
