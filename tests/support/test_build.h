#pragma once

#include "platform/engine/build_settings.h"

namespace slipway::test {

inline BuildSettings TestBuildSettings() {
  return {.appVersion = "1.2.3",
          .filingAddress = "https://filing.example",
          .accountClientId = "client-id",
          .accountClientToken = "client-token",
          .backendTitleId = "title",
          .crashReporterAppId = "crash-id",
          .analyticsAppKey = "analytics-key",
          .contentHost = "cdn.example",
          .contentBucketId = "bucket",
          .gameModuleAddress = "game",
          .metadataModuleAddresses = {"core", "system", "system-core"},
          .moduleKey = "0123456789abcdef",
          .moduleIv = "fedcba9876543210"};
}

}  // namespace slipway::test
