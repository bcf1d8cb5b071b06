#pragma once

#include "platform/engine/scene_registry.h"

// The entry function that a game-code module defines. It is called once, when the module has been
// loaded, and registers the module's scenes.
extern "C" [[gnu::visibility("default")]] void SlipwayRegisterScenes(
    slipway::SceneRegistry& scenes);
