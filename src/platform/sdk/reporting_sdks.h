#pragma once

#include <string>

#include "platform/base/service.h"

// What the launcher needs of the crash reporter and of the analytics SDK.

namespace slipway {

class BuglyAgent : public Service<BuglyAgent> {
 public:
  virtual void InitWithAppId(const std::string& appId) = 0;
  virtual void EnableExceptionHandler() = 0;
};

class AnalyticsSdk : public Service<AnalyticsSdk> {
 public:
  virtual void StartWithAppKeyAndChannelId(const std::string& appKey,
                                           const std::string& channelId) = 0;
};

}  // namespace slipway
