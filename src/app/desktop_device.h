/*
 * Describes the machine from a single uname call made on construction, and leaves opening web
 * addresses to the frontend, which has to outlive this object.
 */
#pragma once

#include <sys/utsname.h>

#include "app/frontend.h"
#include "platform/engine/device.h"

namespace slipway {

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(Frontend& frontend) : frontend(frontend) { ::uname(&system); }

  std::string Model() const override { return system.machine; }
  std::string Name() const override { return system.nodename; }
  std::string OperatingSystem() const override {
    return fmt::format("{} {}", system.sysname, system.release);
  }
  void OpenWebAddress(const std::string& address) override { frontend.OpenWebAddress(address); }

 private:
  Frontend& frontend;
  // Zeroed before the constructor calls uname, so a failed call leaves empty texts.
  utsname system{};
};

}  // namespace slipway
