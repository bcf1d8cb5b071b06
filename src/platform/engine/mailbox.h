#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/base/service.h"

namespace slipway {

// Carries the answers of SDKs and of the content system to the main thread.
class Mailbox : public Service<Mailbox> {
 public:
  // Has `delivery` run at the start of the next frame, in posting order. Any thread may call this.
  void Post(std::function<void()> delivery);

 private:
  friend class Engine;

  void Deliver();
  bool IsEmpty() const;

  mutable std::mutex mutex;
  std::vector<std::function<void()>> deliveries;
};

}  // namespace slipway
