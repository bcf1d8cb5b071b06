#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "platform/base/error.h"

namespace slipway {

// The base of everything that a Handle can refer to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { MarkDestroyed(); }

  bool IsDestroyed() const { return !*alive; }

 protected:
  Tracked() = default;
  // For a piece of `whole` that lives and dies with it.
  explicit Tracked(const Tracked* whole) : alive(whole->alive) {}

  // Makes every handle absent, ahead of the moment when the memory is freed.
  void MarkDestroyed() { *alive = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A handle was used while it was not set, or after its target had been destroyed.
class AbsentError : public Error {
 public:
  using Error::Error;
};

// Refers to something without owning it, and knows when it has been destroyed. Converting to bool
// is the presence test; using an absent handle raises AbsentError.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& target) : target(&target), alive(target.Tracked::alive) {}
  template <class Derived>
  Handle(const Handle<Derived>& other) requires std::convertible_to<Derived*, T*>
      : target(other.Get()), alive(other.alive) {}

  explicit operator bool() const { return Get() != nullptr; }

  // The target, or null when it is absent.
  T* Get() const { return alive && *alive ? target : nullptr; }

  T& operator*() const {
    T* present = Get();
    if (!present) RaiseAbsent();
    return *present;
  }
  T* operator->() const { return &**this; }

  // All absent handles are equal.
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  template <class Other>
  friend class Handle;

  [[noreturn]] void RaiseAbsent() const {
    throw AbsentError("A {} was used that {}.", TypeName(typeid(T)),
                      alive ? "has been destroyed" : "is not set");
  }

  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

// A callback that calls `method` on `target` for as long as that is present, and then does nothing.
// Use it for every callback that somebody else keeps.
template <class T, class Method>
auto WhilePresent(Handle<T> target, Method method) {
  return [target = std::move(target), method = std::move(method)]<class... Args>(Args&&... args) {
    if (target) std::invoke(method, *target, std::forward<Args>(args)...);
  };
}

template <std::derived_from<Tracked> T, class Method>
auto WhilePresent(T& target, Method method) {
  return WhilePresent(Handle<T>(target), std::move(method));
}

}  // namespace slipway
