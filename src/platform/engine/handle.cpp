#include "platform/engine/handle.h"

#include <deque>

namespace slipway {

Tracked::Slot* Tracked::firstFree = nullptr;

Tracked::Tracked() : slot(firstFree) {
  static std::deque<Slot> slots;
  if (slot) {
    firstFree = slot->nextFree;
  } else {
    slot = &slots.emplace_back();
  }
}

void Tracked::MarkDestroyed() {
  if (!slot) return;
  ++slot->generation;
  slot->nextFree = firstFree;
  firstFree = std::exchange(slot, nullptr);
}

}  // namespace slipway
