/*
 * Passes clicks on to the runner to apply, undo or reset the settings. The runner's refresh
 * reaches the buttons through UpdateButton, where the first two take their state from the dirty
 * flag.
 */
#pragma once

#include "settings/ui/settings_button.h"

// The three ready-made buttons.

namespace slipway::Sorvane {

class ApplySettingsButton : public SettingsButton {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Button/Apply Settings";

 protected:
  // Clicks arrive only after Initialize has set sorvane and subscribed, so the handle is used
  // without a test.
  void OnClick() override { sorvane->ApplySettings(); }

 private:
  void UpdateButton(SettingsProfile&) override { FollowDirtyFlag(); }
};

class UndoSettingsButton : public SettingsButton {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Button/Undo Settings";

 protected:
  void OnClick() override { sorvane->UndoSettings(); }

 private:
  void UpdateButton(SettingsProfile&) override { FollowDirtyFlag(); }
};

class ResetSettingsButton : public SettingsButton {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Button/Reset Settings";

 protected:
  void OnClick() override { sorvane->ResetSettings(); }

 private:
  // Whether it is interactable is up to the scene.
  void UpdateButton(SettingsProfile&) override {}
};

}  // namespace slipway::Sorvane
