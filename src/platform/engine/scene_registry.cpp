#include "platform/engine/scene_registry.h"

#include <utility>

namespace slipway {

void SceneRegistry::Add(const std::string& name, SceneBuilder build) {
  // There is a registry, since this is one. Only a second copy of this code would not know of it.
  if (!Exists()) {
    throw Error(
        "The game-code module has its own copy of the library, and cannot see the launcher's "
        "state. Link it against libslipway.so instead.");
  }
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
