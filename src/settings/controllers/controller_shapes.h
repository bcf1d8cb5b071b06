#pragma once

#include "settings/sorvane_runner.h"

// The two shapes that the per-setting controllers have. `Base` is the dropdown, slider or toggle
// base. With `autoApply`, each change goes to the runner's `Setter` at once; without, it is
// pending.

namespace slipway::Sorvane {

// Edits one field of the view.
template <class Base, auto Field, auto Setter>
class FieldController : public Base {
 public:
  explicit FieldController(bool autoApply = false) : autoApply(autoApply) {}

 protected:
  typename Base::StoredValue& SettingsValue() override { return (*this->View()).*Field; }
  bool AutoApplyValue() override { return autoApply; }
  void AutoApply() override { Call(Setter); }

 private:
  // Some setters take the stored index as an enumeration.
  template <class Argument>
  void Call(void (SorvaneRunner::*setter)(Argument)) {
    ((*this->sorvane).*setter)(static_cast<Argument>(SettingsValue()));
  }

  bool autoApply;
};

// Edits one element of an array of the view. An id outside the array fails at every use.
template <class Base, auto Array, auto Setter, class Id = int>
class ElementController : public Base {
 protected:
  ElementController(bool autoApply, Id id) : autoApply(autoApply), id(id) {}

  typename Base::StoredValue& SettingsValue() override {
    return ((*this->View()).*Array)[static_cast<int>(id)];
  }
  bool AutoApplyValue() override { return autoApply; }
  void AutoApply() override { ((*this->sorvane).*Setter)(id, SettingsValue()); }

 private:
  bool autoApply;
  Id id;
};

}  // namespace slipway::Sorvane
