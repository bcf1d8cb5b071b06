#include "scene/privacy_policy_manager.h"

#include <utility>

#include "platform/engine/device.h"
#include "platform/engine/preference_store.h"

namespace slipway {
namespace {

// Its presence is the consent, whatever its value.
constexpr const char* kConsentKey = "PrivacyPolicy";

}  // namespace

bool PrivacyPolicyManager::Enable() const { return m_Root && m_Root->IsActiveInScene(); }

void PrivacyPolicyManager::SetEnable(bool value) {
  if (m_Root) m_Root->SetActive(value);
}

void PrivacyPolicyManager::Show(DoneFunc completeFunc) {
  m_completeFunc = std::move(completeFunc);
  if (PreferenceStore::Instance().HasKey(kConsentKey)) {
    CallIfSet(m_completeFunc);
  } else {
    SetEnable(true);
  }
}

void PrivacyPolicyManager::AccpetClick() {
  SetEnable(false);
  CallIfSet(m_completeFunc);  // runs before the consent is stored
  PreferenceStore::Instance().SetInt(kConsentKey, 1);
  PreferenceStore::Instance().Save();
}

void PrivacyPolicyManager::LinkClick() { Device::Instance().OpenWebAddress(m_linkUrl); }

}  // namespace slipway
