#pragma once

#include "platform/base/error.h"
#include "platform/base/shared_static.h"

namespace slipway {

// The base of a facility that a process has one of. Constructing an implementation makes it the
// one that `Instance` returns until it is destroyed, so wiring the program, or putting a scripted
// facility in a test, is nothing more than constructing objects. Main thread only.
template <class Interface>
class Service {
 public:
  // Raises an error when the process has none.
  static Interface& Instance() {
    if (!Current()) throw Error("This program has no {}.", TypeName(typeid(Interface)));
    return static_cast<Interface&>(*Current());
  }

  static bool Exists() { return Current() != nullptr; }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service() {
    if (Current()) throw Error("This program already has a {}.", TypeName(typeid(Interface)));
    Current() = this;
  }
  virtual ~Service() { Current() = nullptr; }

 private:
  static Service*& Current() { return SharedStatic<Service, Service*>(); }
};

}  // namespace slipway
