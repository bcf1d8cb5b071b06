#include "launcher/cdn_manager.h"

#include <algorithm>

#include "launcher/content_cdn.h"
#include "platform/engine/preference_store.h"

namespace slipway {
namespace {

constexpr const char* kOverrideKey = "cdn_url";
constexpr int kTapsToShow = 3;
constexpr int kTapsToEdit = 5;

}  // namespace

bool CdnManager::isPause = false;

void CdnManager::OnCreate() {
  if (const auto stored = PreferenceStore::Instance().GetString(kOverrideKey))
    ContentCdn::Address() = *stored;
}

void CdnManager::OpenCdnHandler() {
  openCdnCount = std::min(openCdnCount + 1, kTapsToEdit);
  if (openCdnCount < kTapsToShow) return;
  CdnURL->SetActive(true);
  CdnURLText->text = ContentCdn::cdn_url();

  if (openCdnCount < kTapsToEdit) return;
  CdnInput->text = ContentCdn::cdn_url();
  CdnInput->Owner().SetActive(true);
  CdnBtn->SetActive(true);
  isPause = true;
}

void CdnManager::CdnBtnHandler() {
  // Stored as typed: the content system is the judge of an address, and says what is wrong with it.
  PreferenceStore& preferences = PreferenceStore::Instance();
  preferences.SetString(kOverrideKey, CdnInput->text);
  CdnURLText->text = preferences.GetString(kOverrideKey).value() + " Set Success";
}

}  // namespace slipway
