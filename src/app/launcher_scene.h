#pragma once

namespace slipway {

// The first scene: the one that is packed with the program.
void BuildLauncherScene();

}  // namespace slipway
