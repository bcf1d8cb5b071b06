#pragma once

#include "platform/sdk/reporting_sdks.h"

namespace slipway {

// Stands in for the crash reporter and the analytics SDK. It sends nothing anywhere.
class LocalReportingSdks final : public BuglyAgent, public AnalyticsSdk {
 public:
  void InitWithAppId(const std::string&) override {}
  void EnableExceptionHandler() override {}
  void StartWithAppKeyAndChannelId(const std::string&, const std::string&) override {}
};

}  // namespace slipway
