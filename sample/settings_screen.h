#pragma once

#include "platform/engine/ui.h"

namespace sample {

// Adds the settings runner to the scene, and to `screen` one control for every kind of setting.
void AddSettingsScreen(slipway::Handle<slipway::SceneObject> screen, slipway::DoneFunc onBack);

}  // namespace sample
