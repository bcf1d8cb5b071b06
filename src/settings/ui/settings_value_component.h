#pragma once

#include "platform/engine/event.h"
#include "platform/engine/log.h"
#include "settings/ui/not_implemented_error.h"
#include "settings/ui/settings_component.h"

namespace slipway::Sorvane {

// What the dropdown, slider and toggle bases have in common: a change on the control is written to
// the view, and then applied at once or reported as pending.
template <class Value>
class SettingsValueComponent : public SettingsComponent {
 public:
  using StoredValue = Value;

 protected:
  // The field of View() that this component edits. Every subclass overrides it.
  virtual Value& SettingsValue() { throw Logged("SettingsValue was not implemented!"); }
  // Whether a change goes to AutoApply. Every subclass overrides it.
  virtual bool AutoApplyValue() { throw Logged("AutoApplyValue was not implemented"); }

  virtual void OnValueChanged(Value value) {
    const ProfilePtr view = View();  // keeps references into it valid, even across an undo
    SettingsValue() = ToStored(value);
    if (AutoApplyValue()) {
      AutoApply();
    } else {
      ReportChange();
    }
  }

  // Shows the stored value on the control, without raising its event.
  virtual void ShowValue() = 0;

  void OnDestroy() override { changes.Unsubscribe(); }

 private:
  // Finds and prepares the control on this object. Gives its event, or null when there is none.
  virtual Event<Value>* FindControl() = 0;
  virtual void OnListening() {}
  virtual Value ToStored(Value shown) const { return shown; }

  void Initialize(Handle<SorvaneRunner> runner) final {
    sorvane = runner;
    changes.Unsubscribe();  // from the registration with an earlier runner
    Event<Value>* valueChanged = FindControl();
    if (!valueChanged) return;
    changes = valueChanged->Subscribe(WhilePresent(*this, &SettingsValueComponent::OnValueChanged));
    OnListening();
  }

  void UpdateComponent(SettingsProfile&) override { ShowValue(); }

  NotImplementedError Logged(std::string_view text) {
    LogException(text, &Owner());
    return NotImplementedError("{}", text);
  }

  Subscription changes;
};

}  // namespace slipway::Sorvane
