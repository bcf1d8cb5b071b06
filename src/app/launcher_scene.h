#pragma once

#include <string>

namespace slipway {

// The first scene: the one that is packed with the program.
void BuildLauncherScene();

// For a launch that has nothing pending. Unless it is only waiting for the player, puts in the
// place of its progress that the game could not start, and why. The first reason stays.
void ShowIfLaunchFailed(const std::string& reason);

}  // namespace slipway
