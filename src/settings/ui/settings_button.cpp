/*
 * Registers a button with the runner on creation and passes its clicks to OnClick until it is
 * destroyed. Initialize supplies the runner and the control that the other methods rely on.
 */
#include "settings/ui/settings_button.h"

#include "platform/engine/scene_object.h"
#include "settings/ui/not_implemented_error.h"

namespace slipway::Sorvane {

void SettingsButton::OnCreate() {
  if (!sorvane && SorvaneRunner::Instance()) SorvaneRunner::Instance()->RegisterButton(*this);
}

void SettingsButton::OnDestroy() { clicks.Unsubscribe(); }

void SettingsButton::Initialize(Handle<SorvaneRunner> runner) {
  sorvane = runner;
  button = Owner().GetComponent<Button>();
  clicks.Unsubscribe();  // from the registration with an earlier runner
  if (button) clicks = button->Clicked().Subscribe(WhilePresent(*this, &SettingsButton::OnClick));
}

// Dereferences both handles, so it needs a registered button with a control.
void SettingsButton::FollowDirtyFlag() { button->interactable = sorvane->IsDirty(); }

void SettingsButton::UpdateButton(SettingsProfile&) {
  throw NotImplementedError("UpdateButton was not implemented!");
}

void SettingsButton::OnClick() { throw NotImplementedError("OnClick was not implemented!"); }

}  // namespace slipway::Sorvane
