#pragma once

#include "platform/base/error.h"

namespace slipway {

// The base of a facility that a process has one of. Constructing an implementation makes it the
// one that `Instance` returns until it is destroyed, so wiring the program, or putting a scripted
// facility in a test, is nothing more than constructing objects. Main thread only.
template <class Interface>
class Service {
 public:
  // Raises an error when the process has none.
  static Interface& Instance() {
    if (!current) throw Error("This program has no {}.", TypeName(typeid(Interface)));
    return static_cast<Interface&>(*current);
  }

  static bool Exists() { return current != nullptr; }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service() {
    if (current) throw Error("This program already has a {}.", TypeName(typeid(Interface)));
    current = this;
  }
  virtual ~Service() { current = nullptr; }

 private:
  static inline Service* current = nullptr;
};

}  // namespace slipway
