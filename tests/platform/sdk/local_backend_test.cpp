#include "platform/sdk/local/local_backend.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "backend/play_fab_static.h"
#include "support/engine_test.h"
#include "support/test_build.h"

namespace slipway::test {
namespace {

class LocalBackendTest : public EngineTest {
 protected:
  void RestartAs(const std::string& customId) {
    backend.reset();
    Restart();
    backend.emplace(data.Path(), "title");
    PlayFabStatic::Start(customId, {});
    EXPECT_THAT([] { PlayFabStatic::GetUserData({}); }, Raises<NotSignedInError>("logged in"));
    RunFrames(2);
  }

  TextMap ReadBack() {
    PlayFabStatic::userDataDic.reset();
    PlayFabStatic::GetUserData({});
    RunFrames();
    TextMap values;
    for (const auto& [key, record] : PlayFabStatic::userDataDic.value()) values[key] = record.Value;
    return values;
  }

  SQLite::Database Database() {
    return {(data / "local-backend.sqlite").string(), SQLite::OPEN_READWRITE};
  }

  Build build{TestBuildSettings()};
  std::optional<LocalBackend> backend;
};

TEST_F(LocalBackendTest, PlayerDataSurvivesARestartAndStaysWithItsPlayer) {
  TextMap values = {{"it's \"quoted\"", "'); DROP TABLE player_data; --"},
                    {"名前", "キム 🎮"},
                    {"binary", std::string("\0\xff\x1f", 3)},
                    {"", ""}};
  RestartAs("kim' OR '1'='1");
  const std::string kim = PlayFabStatic::PlayFabID();
  PlayFabStatic::SetUserData(values, {});
  PlayFabStatic::SetUserData({{"名前", values["名前"] = "金"}}, {});

  RestartAs("lee");
  EXPECT_THAT(ReadBack(), IsEmpty());
  backend->GetUserData(
      {.PlayFabId = kim}, [](auto&&) { Note("leaked"); }, [](auto&&) { Note("refused"); });
  RunFrames();
  EXPECT_EQ(log.Take().back(), "refused");

  RestartAs("kim' OR '1'='1");
  EXPECT_EQ(PlayFabStatic::PlayFabID(), kim);
  EXPECT_EQ(ReadBack(), values);
}

TEST_F(LocalBackendTest, ServesItsOwnTitlesDataAndKeepsEvents) {
  RestartAs("kim");
  Database().exec("INSERT INTO title_data VALUES ('title', 'motd', 'hi'), ('other', 'extra', 'x')");
  RestartAs("kim");
  EXPECT_EQ(PlayFabStatic::GetTitleData("motd"), "hi");
  EXPECT_EQ(PlayFabStatic::GetTitleData("extra"), "");

  PlayFabStatic::SendEvent("level", "won", "3");
  EXPECT_THAT(Database().execAndGet("SELECT name || body FROM events").getString(),
              StartsWith(R"(level{"won":"3","version":"1.2.3",)"));
}

TEST_F(LocalBackendTest, AFailureOfItsStoreGoesToTheErrorHandler) {
  RestartAs("kim");
  {
    const FullDisk full(0);
    PlayFabStatic::SetUserData({{"gold", "5"}}, [](bool saved) { Note("saved {}", saved); });
  }
  EXPECT_THAT(ReadBack(), IsEmpty());
  EXPECT_THAT(log.Take(), Contains("saved false"));

  WriteText(data / "local-backend.sqlite", std::string(4096, 'x'));
  RestartAs("kim");
  EXPECT_THAT(log.Take(), ElementsAre("[error] LoginWithCustomID: file is not a database"));
}

}  // namespace
}  // namespace slipway::test
