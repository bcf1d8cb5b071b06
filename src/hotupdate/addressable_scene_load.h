#pragma once

#include <string>
#include <utility>

#include "platform/engine/component.h"

namespace slipway {

// At its creation, replaces the open scene with the content scene at `LoadSceneName`. A failure is
// the content system's to report.
class AddressableSceneLoad : public Component {
 public:
  explicit AddressableSceneLoad(std::string LoadSceneName)
      : LoadSceneName(std::move(LoadSceneName)) {}

 private:
  void OnCreate() override;

  std::string LoadSceneName;
};

}  // namespace slipway
