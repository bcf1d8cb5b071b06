#pragma once

#include <map>
#include <string>

#include "platform/base/service.h"
#include "platform/engine/world.h"

namespace slipway {

// The scenes that the game-code module can build, by name. A scene's content item holds one of
// these names, so content chooses among scenes but never brings code.
class SceneRegistry : public Service<SceneRegistry> {
 public:
  // Raises an error when the name is taken.
  void Add(const std::string& name, SceneBuilder build);
  // Raises NotFoundError for an unknown name.
  const SceneBuilder& Find(const std::string& name) const;

 private:
  std::map<std::string, SceneBuilder> builders;
};

}  // namespace slipway
