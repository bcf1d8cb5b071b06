#pragma once

#include "platform/engine/component.h"

namespace slipway {

// Marks its object as a point of view.
class Camera : public Component {};

}  // namespace slipway
