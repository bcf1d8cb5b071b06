#pragma once

#include "platform/engine/scene_registry.h"

// The entry function that a game-code module defines. It is called once, when the module has been
// loaded, and registers the module's scenes.
//
// Build the module with default symbol visibility, which is how it shares the launcher's statics.
// With hidden visibility this function is hidden too, and the module is refused.
extern "C" void SlipwayRegisterScenes(slipway::SceneRegistry& scenes);
