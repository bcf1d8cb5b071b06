#pragma once

#include "platform/engine/component.h"

namespace slipway {

// A spinner: turns its object about its own depth axis.
class VantuRotate : public Component {
 public:
  bool canRotate = true;
  float speed = 300;  // degrees per second of scaled time

 private:
  void OnFrame() override;
};

}  // namespace slipway
