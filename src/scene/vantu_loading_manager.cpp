#include "scene/vantu_loading_manager.h"

namespace slipway {
namespace {

constexpr Seconds kAutomaticHideDelay{30};

}  // namespace

Handle<VantuLoadingManager> VantuLoadingManager::Instance;

void VantuLoadingManager::OnCreate() {
  Instance = *this;
  Hide();
}

void VantuLoadingManager::Show() {
  if (!Root) return;
  Root->SetActive(true);
  CancelCalls("Hide");
  CallAfter("Hide", kAutomaticHideDelay, [this] { Hide(); });
}

void VantuLoadingManager::Hide() {
  if (Root) Root->SetActive(false);
}

}  // namespace slipway
