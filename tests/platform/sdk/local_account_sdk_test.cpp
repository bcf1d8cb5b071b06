#include "platform/sdk/local/local_account_sdk.h"

#include "login/tap_tap_manager.h"
#include "support/engine_test.h"
#include "support/test_build.h"

namespace slipway::test {
namespace {

class LocalAccountTest : public EngineTest {
 protected:
  // Logs in as a new run would, answering the prompt a frame later if it comes. Gives the user id.
  std::string LogIn(bool accept) {
    Restart();
    std::function<void(bool)> answer;
    LocalAccountSdk sdk(data.Path(), [&](auto reply) { answer = reply; });
    std::string userId = "no report";
    const auto manager = Spawn<TapTapManager>();
    manager->Init();
    manager->Login([&](bool, const std::string& id, auto&&...) { userId = id; });
    EXPECT_THAT(log.Take(), Not(Contains(StartsWith("ComplianceCallback"))));
    RunFrames();
    if (answer) answer(accept);
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(log.Take(), "ComplianceCallback - code: 500 errorMsg: "),
              !userId.empty());
    LoadScene([] {});  // the game logs out after the launcher scene has gone
    if (logOut) TapTapManager::Logout();
    return userId;
  }

  Build build{TestBuildSettings()};
  bool logOut = false;
};

TEST_F(LocalAccountTest, RemembersThePlayerUntilLogout) {
  EXPECT_EQ(LogIn(false), "");
  const std::string player = LogIn(true);
  EXPECT_NE(player, "");
  logOut = true;
  EXPECT_EQ(LogIn(false), player);
  EXPECT_EQ(LogIn(false), "");
}

TEST_F(LocalAccountTest, ADamagedAccountFileDoesNotLockThePlayerOut) {
  WriteText(data / "local-account.json", R"({"openId": 5})");
  const std::string player = LogIn(true);
  EXPECT_NE(player, "");
  EXPECT_EQ(LogIn(false), player);
}

}  // namespace
}  // namespace slipway::test
