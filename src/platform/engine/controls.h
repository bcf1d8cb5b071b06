#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

// The controls of a scene. Only what the player does (Click, Drag, Pick, Flip) raises a control's
// event; the setters are silent.

namespace slipway {

class Label : public Component {
 public:
  explicit Label(std::string text = {}) : text(std::move(text)) {}

  std::string text;
};

// The base of the controls that the player can use.
class Control : public Component {
 public:
  bool interactable = true;

 protected:
  bool TakesInput() const;
};

class Button : public Control {
 public:
  explicit Button(std::string text = {}) : text(std::move(text)) {}

  std::string text;

  void Click();
  Event<>& Clicked() { return clicked; }

 private:
  EventSource<> clicked;
};

class TextInput : public Control {
 public:
  std::string text;
};

class Toggle : public Control {
 public:
  bool isOn = false;

  void Flip();
  Event<bool>& ValueChanged() { return valueChanged; }

 private:
  EventSource<bool> valueChanged;
};

// Keeps its value within its range, which starts as 0 to 1, and whole if asked to.
class Slider : public Control {
 public:
  float Minimum() const { return minimum; }
  float Maximum() const { return maximum; }
  void SetRange(float newMinimum, float newMaximum);
  void SetWholeNumbers(bool whole);

  float Value() const { return value; }
  void SetValue(float newValue);

  // Raises the event if the value changes.
  void Drag(float newValue);
  Event<float>& ValueChanged() { return valueChanged; }

 private:
  float minimum = 0;
  float maximum = 1;
  bool wholeNumbers = false;
  float value = 0;
  EventSource<float> valueChanged;
};

// What the two kinds of dropdown have in common.
class Dropdown : public Control {
 public:
  std::vector<std::string> options;
  // The selected option. It need not name one.
  int position = 0;

  // What the closed dropdown shows: the selected option as of the last refresh or pick, or nothing.
  const std::string& Caption() const { return caption; }
  void RefreshCaption();

  // Raises the event, also when that option was already selected.
  void Pick(int option);
  Event<int>& ValueChanged() { return valueChanged; }

 protected:
  Dropdown() = default;

 private:
  bool HasOption(int option) const { return option >= 0 && option < std::ssize(options); }

  std::string caption;
  EventSource<int> valueChanged;
};

class RichDropdown : public Dropdown {};
class PlainDropdown : public Dropdown {};

}  // namespace slipway
