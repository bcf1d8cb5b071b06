#pragma once

#include <set>

#include "platform/base/sha256.h"
#include "platform/runtime/module_runtime.h"

namespace slipway {

// Module images are ELF shared objects. The game-code module is loaded from memory, with no file
// written, and defines the entry function of game_module.h. Native code needs no supplementary
// metadata, so registering an image only checks it and remembers it.
class SharedObjectRuntime final : public ModuleRuntime {
 public:
  MetadataResult RegisterMetadata(ByteView image, MetadataMode mode) override;
  std::shared_ptr<const LoadedModule> LoadModule(ByteView image) override;

 private:
  std::set<Digest> registered;
};

}  // namespace slipway
