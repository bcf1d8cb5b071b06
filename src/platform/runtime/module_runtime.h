#pragma once

#include <memory>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/service.h"

namespace slipway {

enum class MetadataMode { Consistent, SuperSet };

enum class MetadataResult {
  Ok,
  BadImage,
  NotImplemented,
  ModuleNotFound,
  OnlyForAheadOfTimeModules,
  AlreadyLoaded,
  InvalidMode,
  BadDebugFile,
};

// The names that the log uses.
std::string_view NameOf(MetadataMode mode);
std::string_view NameOf(MetadataResult result);

// A module whose code is in the process. The code stays there whatever becomes of this record,
// since components and callbacks may point into it.
class LoadedModule {
 public:
  virtual ~LoadedModule() = default;
};

// Brings downloaded code into the running program. Main thread only.
class ModuleRuntime : public Service<ModuleRuntime> {
 public:
  // Reads `image` as data. It is never run, since no digest covers it.
  virtual MetadataResult RegisterMetadata(ByteView image, MetadataMode mode) = 0;

  // Loads and runs `image`, which the caller must have checked. Raises an error if it cannot.
  virtual std::shared_ptr<const LoadedModule> LoadModule(ByteView image) = 0;
};

}  // namespace slipway
