#include "launcher/content_cdn.h"

#include "platform/engine/build_settings.h"

namespace slipway {
namespace {

std::string DefaultAddress() {
  const BuildSettings& build = Build::Settings();
  const bool hasScheme = build.contentHost.find("://") != std::string::npos;
  const bool hasSlash = build.contentHost.ends_with('/');
  return fmt::format("{}{}{}client_api/v1/buckets/{}/release_by_badge/currver3/content",
                     hasScheme ? "" : "https://", build.contentHost, hasSlash ? "" : "/",
                     build.contentBucketId);
}

}  // namespace

std::string& ContentCdn::Address() {
  static std::string address = DefaultAddress();
  return address;
}

}  // namespace slipway
