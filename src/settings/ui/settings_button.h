#pragma once

#include "platform/engine/controls.h"
#include "settings/sorvane_runner.h"

namespace slipway::Sorvane {

// The base of the buttons of a settings screen. It registers itself with the runner, and routes the
// clicks of the Button on its object to OnClick.
class SettingsButton : public Component {
 public:
  using OnePerObject = SettingsButton;

 protected:
  SettingsButton() = default;

  // Final, since it registers. A subclass prepares itself in OnEnable or OnFirstFrame.
  void OnCreate() final;
  void OnDestroy() override;

  // Raises NotImplementedError unless overridden.
  virtual void OnClick();

  // Makes the button interactable exactly while the view holds changes.
  void FollowDirtyFlag();

  // Both are absent until registration.
  Handle<SorvaneRunner> sorvane;
  Handle<Button> button;

 private:
  friend class SorvaneRunner;

  void Initialize(Handle<SorvaneRunner> runner);
  bool HasControl() const { return static_cast<bool>(button); }
  // Called with the view at every refresh. Raises NotImplementedError unless overridden.
  virtual void UpdateButton(SettingsProfile& settings);

  Subscription clicks;
};

}  // namespace slipway::Sorvane
