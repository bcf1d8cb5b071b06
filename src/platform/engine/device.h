#pragma once

#include <string>

#include "platform/base/service.h"

namespace slipway {

// The machine that the game runs on.
class Device : public Service<Device> {
 public:
  virtual std::string Model() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string OperatingSystem() const = 0;

  // Shows a page in the player's web browser.
  virtual void OpenWebAddress(const std::string& address) = 0;
};

}  // namespace slipway
