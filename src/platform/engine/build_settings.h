#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/service.h"
#include "platform/base/sha256.h"

namespace slipway {

// The values that are supplied with the build. Never log an SDK id, a key or a token.
struct BuildSettings {
  // Reads a `build_settings.json`. A missing or malformed value raises an error that names the
  // setting and never shows its value.
  static BuildSettings Read(const std::filesystem::path& file);

  std::string appVersion;
  std::string filingAddress;

  std::string accountClientId;
  std::string accountClientToken;
  std::string backendTitleId;
  std::string crashReporterAppId;
  std::string analyticsAppKey;

  std::string contentHost;
  std::string contentBucketId;

  std::string gameModuleAddress;
  std::vector<std::string> metadataModuleAddresses;  // core, system, system core
  std::string moduleKey;
  std::string moduleIv;
  Digest moduleDigest;
};

// Holds the settings of the build that is running.
class Build : public Service<Build> {
 public:
  explicit Build(BuildSettings settings) : settings(std::move(settings)) {}

  static const BuildSettings& Settings() { return Instance().settings; }

 private:
  BuildSettings settings;
};

}  // namespace slipway
