#pragma once

#include <memory>

#include "app/frontend.h"

namespace slipway {

// A window that draws the open scene, or null when there is no display to open one on.
std::unique_ptr<Frontend> OpenWindow();

}  // namespace slipway
