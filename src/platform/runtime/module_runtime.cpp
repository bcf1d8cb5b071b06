#include "platform/runtime/module_runtime.h"

#include <array>

namespace slipway {

std::string_view NameOf(MetadataMode mode) {
  return mode == MetadataMode::SuperSet ? "SuperSet" : "Consistent";
}

std::string_view NameOf(MetadataResult result) {
  constexpr std::array kNames{"OK",
                              "BAD_IMAGE",
                              "NOT_IMPLEMENT",
                              "AOT_ASSEMBLY_NOT_FIND",
                              "HOMOLOGOUS_ONLY_SUPPORT_AOT_ASSEMBLY",
                              "HOMOLOGOUS_ASSEMBLY_HAS_LOADED",
                              "INVALID_HOMOLOGOUS_MODE",
                              "PDB_BAD_FILE"};
  const auto code = static_cast<std::size_t>(result);
  return code < kNames.size() ? kNames[code] : "UNKNOWN";
}

}  // namespace slipway
