// For builds without a window.

#include "app/window/window_frontend.h"

namespace slipway {

std::unique_ptr<Frontend> OpenWindow() { return nullptr; }

}  // namespace slipway
