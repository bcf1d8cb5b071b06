#include "platform/engine/scene_registry.h"

#include <utility>

namespace slipway {

void SceneRegistry::Add(const std::string& name, SceneBuilder build) {
  if (!builders.emplace(name, std::move(build)).second) {
    throw Error("A scene named {:?} is already registered.", name);
  }
}

const SceneBuilder& SceneRegistry::Find(const std::string& name) const {
  const auto found = builders.find(name);
  if (found == builders.end()) {
    throw NotFoundError("the game-code module has registered no scene named {:?}", name);
  }
  return found->second;
}

}  // namespace slipway
