#pragma once

#include <utility>
#include <vector>

namespace slipway {

// Moves the matching elements out of `owners`, keeping the order of the rest. Unlike erase_if, it
// runs no destructor while the list is half rearranged, so destructors may use the list.
template <class Owner, class Predicate>
std::vector<Owner> ExtractIf(std::vector<Owner>& owners, Predicate matches) {
  std::vector<Owner> extracted;
  for (auto& owner : owners) {
    if (matches(*owner)) extracted.push_back(std::move(owner));
  }
  if (!extracted.empty()) std::erase(owners, nullptr);
  return extracted;
}

}  // namespace slipway
