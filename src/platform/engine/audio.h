#pragma once

#include <map>
#include <string>

#include "platform/base/service.h"
#include "platform/engine/assets.h"

// Volumes, for a sound output to follow.

namespace slipway {

class Audio : public Service<Audio> {
 public:
  float listenerVolume = 1;
};

class AudioMixer : public Asset {
 public:
  // Does nothing for a name that is not exposed.
  void SetParameter(const std::string& name, float value) {
    if (exposedParameters.contains(name)) exposedParameters[name] = value;
  }

  std::map<std::string, float> exposedParameters;
};

}  // namespace slipway
