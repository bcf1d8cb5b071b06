#pragma once

#include <string>

namespace slipway {

// Holds the base address of the remote content.
class ContentCdn {
 public:
  ContentCdn() = delete;

  // The build's default, unless CdnManager has replaced it with the stored override.
  static const std::string& cdn_url() { return Address(); }

 private:
  friend class CdnManager;

  static std::string& Address();
};

}  // namespace slipway
