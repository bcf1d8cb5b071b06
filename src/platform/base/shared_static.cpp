/*
 * Keeps a map from type to the first address offered for it; later offers get that address back.
 */
#include "platform/base/shared_static.h"

#include <map>
#include <typeindex>

#include "platform/base/never_destroyed.h"

namespace slipway {

void* detail::FirstOffered(const std::type_info& key, void* address) {
  static NeverDestroyed<std::map<std::type_index, void*>> offers;
  return offers.value.try_emplace(key, address).first->second;
}

}  // namespace slipway
