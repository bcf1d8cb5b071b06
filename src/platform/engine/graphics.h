#pragma once

#include "platform/base/service.h"

namespace slipway {

// Frame pacing and picture quality, for the frame loop and a renderer to follow.
class Graphics : public Service<Graphics> {
 public:
  static constexpr int kDefaultPacing = -1;

  int targetFrameRate = kDefaultPacing;
  int vsyncCount = 1;
};

}  // namespace slipway
