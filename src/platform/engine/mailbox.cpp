/*
 * Queues callbacks under a lock and runs them on whichever thread calls Deliver.
 */
#include "platform/engine/mailbox.h"

#include <utility>

#include "platform/engine/log.h"

namespace slipway {

void Mailbox::Post(std::function<void()> delivery) {
  const std::lock_guard lock(mutex);
  deliveries.push_back(std::move(delivery));
}

void Mailbox::Deliver() {
  std::unique_lock lock(mutex);
  const auto due = std::exchange(deliveries, {});
  // A callback may post again, which would deadlock under the lock; its post waits for the next
  // Deliver.
  lock.unlock();
  for (const auto& delivery : due) RunLoggingErrors(delivery);
}

bool Mailbox::IsEmpty() const {
  const std::lock_guard lock(mutex);
  return deliveries.empty();
}

}  // namespace slipway
