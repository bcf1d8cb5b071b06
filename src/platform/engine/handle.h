#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>

#include "platform/base/error.h"

namespace slipway {

// The base of everything that a Handle can refer to. Main thread only.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { MarkDestroyed(); }

  bool IsDestroyed() const { return slot == nullptr; }

  // From a pool, which keeps neighbours in a frame's walk near each other in memory.
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void* operator new(std::size_t size) { return operator new(size, kUsualAlignment); }
  static void operator delete(void* memory, std::size_t size, std::align_val_t alignment);
  static void operator delete(void* memory, std::size_t size) {
    operator delete(memory, size, kUsualAlignment);
  }

 protected:
  Tracked();

  // Makes every handle absent, ahead of the moment when the memory is freed.
  void MarkDestroyed();

 private:
  template <class T>
  friend class Handle;

  // Slots are reused but never freed, so a handle can always look at its own. A slot's generation
  // moves on when its holder is destroyed, which is how the handle finds out.
  struct Slot {
    std::uint64_t generation = 0;
    Slot* nextFree = nullptr;
  };
  static Slot* firstFree;
  static constexpr std::align_val_t kUsualAlignment{alignof(std::max_align_t)};

  Slot* slot;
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
  Handle(T& target)
      : target(&target), slot(target.Tracked::slot), generation(slot ? slot->generation : 0) {}
  template <class Derived>
  Handle(const Handle<Derived>& other) requires std::convertible_to<Derived*, T*>
      : target(other.Get()), slot(other.slot), generation(other.generation) {}

  explicit operator bool() const { return Get() != nullptr; }

  // The target, or null when it is absent.
  T* Get() const { return slot && slot->generation == generation ? target : nullptr; }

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
                      slot || target ? "has been destroyed" : "is not set");
  }

  T* target = nullptr;
  const Tracked::Slot* slot = nullptr;
  std::uint64_t generation = 0;
};

// A callback that calls `method` on `target` for as long as that is present, and then does nothing.
// Use it for every callback that somebody else keeps.
template <class T, class Method>
auto WhilePresent(Handle<T> target, Method method) {
  return [target, method = std::move(method)]<class... Args>(Args&&... args) {
    if (target) std::invoke(method, *target, std::forward<Args>(args)...);
  };
}

template <std::derived_from<Tracked> T, class Method>
auto WhilePresent(T& target, Method method) {
  return WhilePresent(Handle<T>(target), std::move(method));
}

}  // namespace slipway
