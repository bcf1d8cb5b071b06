#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/service.h"
#include "platform/engine/handle.h"

namespace slipway {

// Data that belongs to no scene. The engine owns it; keep a Handle.
class Asset : public Tracked {
 public:
  void Destroy() { MarkDestroyed(); }
};

class Assets : public Service<Assets> {
 public:
  template <std::derived_from<Asset> T, class... Args>
  static Handle<T> Create(Args&&... args) {
    auto asset = std::make_unique<T>(std::forward<Args>(args)...);
    Handle<T> handle(*asset);
    Instance().assets.push_back(std::move(asset));
    return handle;
  }

 private:
  friend class Engine;

  std::vector<std::unique_ptr<Asset>> assets;
};

}  // namespace slipway
