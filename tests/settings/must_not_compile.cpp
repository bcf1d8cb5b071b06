// Either of these would never register with a runner from an earlier scene.

#include "settings/sorvane.h"

struct OwnToggle : slipway::Sorvane::VsyncController {
  void OnCreate() override {}
};

struct OwnButton : slipway::Sorvane::ApplySettingsButton {
  void OnCreate() override {}
};
