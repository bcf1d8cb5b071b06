/*
 * Takes the player from the consent panel to a counted visit, as a chain of callbacks. After
 * consent it signs in and, if there is a backend player, sets the news, shows the loading overlay
 * and asks for the player data. The read adds a line to the logbook and sends it back, and the
 * outcome of that write ends the chain. A missing player or a failed read jumps straight to that
 * last step.
 */
#include "home_screen.h"

#include <algorithm>

#include "backend/compression_helper.h"
#include "backend/play_fab_static.h"
#include "login/channel_sdk_manager.h"
#include "login/quick_sdk_manager.h"
#include "platform/engine/log.h"
#include "scene/privacy_policy_manager.h"
#include "scene/vantu_loading_manager.h"

namespace sample {

using namespace slipway;

namespace {

// Player data holds texts, so the compressed bytes travel as hex.
std::string Pack(const std::string& text) {
  // Two digits for each byte, with a leading zero where needed, since Unpack cuts the text into
  // pairs: 0x0a and 0xff become 0aff.
  return fmt::format("{:02x}", fmt::join(CompressionHelper::Compress(AsBytes(text)), ""));
}

std::string Unpack(const std::string& hex) {
  Bytes bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return std::string(AsText(CompressionHelper::Decompress(bytes)));
}

}  // namespace

void HomeScreen::OnFirstFrame() {
  LogInfo("The sample game has started.");
  PrivacyPolicyManager::Instance()->Show(WhilePresent(*this, &HomeScreen::OnConsent));
}

void HomeScreen::OnConsent() {
  QuickSDKManager::Instance->Init();
  QuickSDKManager::Instance->Login({});

  // The launch goes on without the backend, so the game has to ask.
  if (PlayFabStatic::PlayFabID().empty()) return OnLogbookWritten(false);
  const std::string text = PlayFabStatic::GetTitleData("news");
  news->text = text.empty() ? "No news today." : text;
  VantuLoadingManager::Instance->Show();
  PlayFabStatic::GetUserData(WhilePresent(*this, &HomeScreen::OnLogbookRead));
}

void HomeScreen::OnLogbookRead(bool succeeded) {
  if (!succeeded) return OnLogbookWritten(false);
  const PlayerData& data = *PlayFabStatic::userDataDic;
  const std::string entries =
      (data.contains("logbook") ? Unpack(data.at("logbook").Value) : "") + "Came aboard.\n";
  // One line is one visit: no logbook yet gives 1, and two lines stored before give 3.
  visits = std::ranges::count(entries, '\n');
  PlayFabStatic::SetUserData({{"logbook", Pack(entries)}},
                             WhilePresent(*this, &HomeScreen::OnLogbookWritten));
  PlayFabStatic::SendEvent("came_aboard", "visit", std::to_string(visits));
}

// Also reached without a Show before it, when there is no backend player. `visits` counts only on
// success.
void HomeScreen::OnLogbookWritten(bool succeeded) {
  VantuLoadingManager::Instance->Hide();
  logbook->text =
      succeeded ? fmt::format("{}, this is visit number {}.", ChannelSDKManager::uName, visits)
                : "Your logbook is out of reach.";
  LogInfo(logbook->text);
}

}  // namespace sample
