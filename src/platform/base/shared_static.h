#pragma once

#include <typeinfo>

namespace slipway {
namespace detail {

// The first address that was offered under `key`.
void* FirstOffered(const std::type_info& key, void* address);

}  // namespace detail

// A static of the class template `Owner` that the library and every module agree on. A module that
// hides its symbols gets its own copy of whatever static a header defines; so other classes define
// theirs in a source file, and templates, which cannot, use this. Main thread only.
template <class Owner, class Value>
Value& SharedStatic() {
  static Value own{};
  static Value& shared = *static_cast<Value*>(detail::FirstOffered(typeid(Owner), &own));
  return shared;
}

}  // namespace slipway
