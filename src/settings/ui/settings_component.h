#pragma once

#include "platform/engine/component.h"
#include "settings/sorvane_runner.h"

namespace slipway::Sorvane {

// The root of the components that bind a control to a setting. It registers itself with the runner.
// Derive from the dropdown, slider or toggle base, not from this.
class SettingsComponent : public Component {
 protected:
  SettingsComponent() = default;

  // Final, since it registers. A subclass prepares itself in OnEnable or OnFirstFrame.
  void OnCreate() final;

  // Applies the view's value at once. Raises NotImplementedError unless overridden.
  virtual void AutoApply();
  // Prepares a dropdown at registration. Raises NotImplementedError unless overridden.
  virtual void Setup();

  // The runner's current view. An undo or a preset pick replaces it, so ask anew each time.
  ProfilePtr View() const { return sorvane->GetNotAppliedSettings(); }

  // Absent until registration.
  Handle<SorvaneRunner> sorvane;

 private:
  friend class SorvaneRunner;
  template <class Value>
  friend class SettingsValueComponent;

  virtual void Initialize(Handle<SorvaneRunner> runner) { sorvane = runner; }
  // The runner skips a component without a control.
  virtual bool HasControl() const { return true; }
  // Called with the view at every refresh. Raises NotImplementedError unless overridden.
  virtual void UpdateComponent(SettingsProfile& settings);

  void ReportChange() { sorvane->RegisterSettingsChange(); }
};

}  // namespace slipway::Sorvane
