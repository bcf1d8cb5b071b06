#include "hotupdate/driver_dll.h"

#include "hotupdate/addressable_scene_load.h"
#include "login/channel_sdk_manager.h"
#include "platform/runtime/shared_object_runtime.h"
#include "scene/privacy_policy_manager.h"
#include "support/test_module.h"

namespace slipway::test {
namespace {

class DriverTest : public EngineTest {
 protected:
  Lines RunDriver() {
    Spawn<DriverDll>()->CompleteFunc = [] { Note("complete"); };
    RunFrames(10);
    return log.Take();
  }

  // Runs the driver, which must stop before any of the game's code has run.
  Lines RunUntilStopped(const std::string& cause) {
    Lines lines = RunDriver();
    EXPECT_THAT(lines.back(), HasSubstr(cause));
    EXPECT_THAT(lines, Not(Contains("game runs")));
    return lines;
  }

  ScriptedContent content;
  std::optional<Build> build{PublishModules(content)};
  SharedObjectRuntime runtime;
};

TEST_F(DriverTest, FetchesRegistersLoadsAndCompletes) {
  EXPECT_THAT(
      RunDriver(),
      ElementsAre("assets:4", "> load game", "> load core", "> load system", "> load system-core",
                  "LoadMetadataForAOTAssembly:core. mode:SuperSet ret:OK",
                  "LoadMetadataForAOTAssembly:system. mode:SuperSet ret:OK",
                  "LoadMetadataForAOTAssembly:system-core. mode:SuperSet ret:OK", "game runs",
                  "complete"));
  EXPECT_EQ(content.Unreleased().size(), 4);
  EXPECT_TRUE(AsText(DriverDll::ReadBytesFromStreamingAssets("game")) == content.assets["game"]);
  EXPECT_THROW(DriverDll::ReadBytesFromStreamingAssets("Game"), NotFoundError);
}

TEST_F(DriverTest, AModuleThatHidesItsSymbolsSeesTheLaunchersStatics) {
  ChannelSDKManager::uid = "kim";
  const auto panel = PrivacyPolicyManager::Instance();
  panel->m_linkUrl = "link";
  panel->Owner().SetActive(false);  // so that no search finds it
  RunDriver();
  LoadScene(SceneRegistry::Instance().Find("Witness"));
  EXPECT_EQ(PreferenceStore::Instance().GetString("seen"), "kim link");
}

TEST_F(DriverTest, AFailedRegistrationIsOnlyLogged) {
  content.assets["system"] = content.assets["core"];
  content.assets["system-core"] = "garbage";
  EXPECT_THAT(
      RunDriver(),
      AllOf(Contains(HasSubstr("system. mode:SuperSet ret:HOMOLOGOUS_ASSEMBLY_HAS_LOADED")),
            Contains(HasSubstr("system-core. mode:SuperSet ret:BAD_IMAGE")), Contains("complete")));
}

TEST_F(DriverTest, AMissingMetadataModuleStopsItAtThatRegistration) {
  content.assets.erase("system");
  EXPECT_THAT(RunUntilStopped("\"system\" has not been fetched"),
              AllOf(Contains("> load system-core"), Contains(HasSubstr("ret:")).Times(1)));
}

TEST_F(DriverTest, AMissingGameModuleStopsItAfterTheRegistrations) {
  content.assets.erase("game");
  EXPECT_THAT(RunUntilStopped("\"game\" has not been fetched"),
              Contains(HasSubstr("ret:")).Times(3));
}

TEST_F(DriverTest, AModuleThatIsNotTheBuildsOwnNeverRuns) {
  const std::string mismatch = "[error] The game-code module \"game\" was not loaded: its digest";
  std::string altered = ModuleImage("game");
  altered.back() ^= 1;
  content.assets["game"] = Encrypted(altered);
  RunUntilStopped(mismatch);

  BuildSettings otherIv = TestBuildSettings();
  otherIv.moduleIv.back() = 'x';
  content.assets["game"] = Encrypted(ModuleImage("game"), otherIv);
  RunUntilStopped(mismatch);

  content.assets["game"] = "";
  RunUntilStopped("cannot be decrypted");
}

TEST_F(DriverTest, TheBuildsOwnModuleIsRefusedIfItCannotUseThisLibrary) {
  for (const auto& [module, cause] :
       {std::pair{"newer", "undefined symbol"}, {"own_library", "its own copy of the library"}}) {
    build.emplace(PublishModules(content, module));
    EXPECT_THAT(RunUntilStopped(cause), Not(Contains("complete")));
  }
}

TEST_F(DriverTest, EachSceneLoaderStartsItsLoadAtCreation) {
  LoadScene([] {
    Spawn<AddressableSceneLoad>("Town");
    Spawn<AddressableSceneLoad>("");
  });
  EXPECT_THAT(log.Take(), ElementsAre("> scene Town 100", "> scene  100"));
}

}  // namespace
}  // namespace slipway::test
