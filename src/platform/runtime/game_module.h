#pragma once

#include "platform/engine/scene_registry.h"

// The entry function that a game-code module defines. It is called once, when the module has been
// loaded, and registers the module's scenes.
//
// Link the module against the shared library. It then sees the launcher's statics, whichever of its
// other symbols it hides; one with a copy of the library built in is refused.
//
// An error in this function stops the launch. One in a static initialiser of the module cannot be
// caught, and ends the process.
extern "C" [[gnu::visibility("default")]] void SlipwayRegisterScenes(
    slipway::SceneRegistry& scenes);
