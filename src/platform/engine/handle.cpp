/*
 * Supplies the memory for tracked objects and the slots by which handles learn that a target is
 * gone. A slot goes onto a free list when its object is marked destroyed, and the next object made
 * takes it from there.
 */
#include "platform/engine/handle.h"

#include <deque>
#include <memory_resource>

#include "platform/base/never_destroyed.h"

namespace slipway {
namespace {

std::pmr::memory_resource& Memory() {
#ifdef __SANITIZE_ADDRESS__
  return *std::pmr::new_delete_resource();  // a pool would hide a use after free
#else
  static NeverDestroyed<std::pmr::unsynchronized_pool_resource> pool;
  return pool.value;
#endif
}

}  // namespace

void* Tracked::operator new(std::size_t size, std::align_val_t alignment) {
  return Memory().allocate(size, static_cast<std::size_t>(alignment));
}

void Tracked::operator delete(void* memory, std::size_t size, std::align_val_t alignment) {
  Memory().deallocate(memory, size, static_cast<std::size_t>(alignment));
}

Tracked::Slot* Tracked::firstFree = nullptr;

Tracked::Tracked() : slot(firstFree) {
  static NeverDestroyed<std::deque<Slot>> slots;
  if (slot) {
    firstFree = slot->nextFree;
  } else {
    slot = &slots.value.emplace_back();
  }
}

void Tracked::MarkDestroyed() {
  if (!slot) return;
  // A handle made at generation 4 stops matching once this makes it 5, even after the slot has a
  // new holder.
  ++slot->generation;
  slot->nextFree = firstFree;
  firstFree = std::exchange(slot, nullptr);
}

}  // namespace slipway
