/*
 * Checks how the settings record is written and read back, including records that are damaged. The
 * tests change the runner or write the preferences file directly, restart, and look at what the
 * next runner stores and logs. A damaged field falls back to its built-in value by itself, while a
 * record that cannot be read as an object gives way to the default profile.
 */
#include <bit>
#include <cfloat>
#include <cmath>

#include "settings/settings_test.h"

namespace slipway::test {
namespace {

using RecordTest = SettingsTest;

std::string Repeated(const char* value, int count) {
  return fmt::format("[{}]", fmt::join(Lines(count, value), ","));
}

TEST_F(RecordTest, AFirstRunWithoutADefaultProfileStoresTheBuiltInValuesInOrder) {
  authored.defaultSettings = nullptr;
  Start();
  EXPECT_THAT(log.TakeProblems(),
              ElementsAre("[error] Default settings cannot be empty because it's used to set "
                          "default values for all properties. (on SorvaneRunner)"));
  // Compares text because parsed JSON objects would compare equal in a different key order.
  EXPECT_EQ(
      StoredText(),
      R"({"fpsIndex":9999,"resolutionIndex":9999,"refreshRateIndex":0,"antiAliasingIndex":3,)"
      R"("shadowModeIndex":2,"shadowDistanceIndex":3,"shadowResolutionIndex":3,)"
      R"("textureResolutionIndex":0,"brightness":0.5,"fullscreen":true,"vsync":false,)" +
          fmt::format(R"("postProcessing":true,"postProcessingEffect":{},"rendererFeatures":{},)"
                      R"("masterVolume":1.0,"audioMixerVolume":{},"customBoolean":{},)"
                      R"("customFloat":{},"customInteger":{}}})",
                      Repeated("true", 11), Repeated("true", 30), Repeated("1.0", 10),
                      Repeated("false", 10), Repeated("0.0", 10), Repeated("0", 10)));
}

TEST_F(RecordTest, FiniteFloatsReadBackBitForBitAndOthersCostOnlyTheirField) {
  const std::vector<float> values = {0.1F,    -0.F,     7.038531e-26F, FLT_TRUE_MIN,
                                     FLT_MAX, -FLT_MAX, 16777215.F};
  Start();
  for (int id = 0; id < std::ssize(values); ++id) runner->SetCustomFloat(id, values[id]);
  // The list survives with its finite values although entry 9 is lost, and the loss is reported
  // once under the list's name.
  runner->SetCustomFloat(9, NAN);
  runner->SetBrightness(NAN);
  runner->SetMasterVolume(INFINITY);

  Restart();
  Start();
  for (int id = 0; id < std::ssize(values); ++id) {
    // Bits are compared because -0.0 == 0.0 would hide a lost sign.
    EXPECT_EQ(std::bit_cast<unsigned>(runner->GetCustomFloat(id)),
              std::bit_cast<unsigned>(values[id]));
  }
  EXPECT_EQ(runner->GetBrightness(), 0.5F);
  EXPECT_THAT(log.TakeProblems(),
              ElementsAre(HasSubstr("\"brightness\""), HasSubstr("\"masterVolume\""),
                          HasSubstr("\"customFloat\"")));
}

TEST_F(RecordTest, EveryDamagedRecordEndsInAWorkingRunner) {
  struct Case {
    Json stored;
    const char* changesFromBuiltIn;
    int errors;
  };
  const char* defaultProfile = R"({"/vsync": true})";
  const char* fpsOnly = R"({"/fpsIndex": 1})";
  // The integers are chosen around the range of int: 4294967296 is 2^32 and would become 0 if cut
  // to 32 bits, and -2147483649 is one below the lowest int. An index of -1 for the resolution is
  // replaced without an error, while the lowest int is kept as a shadow mode.
  const std::vector<Case> table = {
      {"", "{}", 0},
      {"{}", "{}", 0},
      {"{\"fpsIndex\": 1", defaultProfile, 1},
      {"[1]", defaultProfile, 1},
      {"null", defaultProfile, 1},
      {7, defaultProfile, 1},
      {std::string(50'000, '[') + std::string(50'000, ']'), defaultProfile, 1},
      {R"({"fpsIndex": 1, "unknown": {"a": []}})", fpsOnly, 0},
      {R"({"fpsIndex": 1, "vsync": 1, "brightness": "1", "customFloat": 2, "shadowModeIndex": 0.5})",
       fpsOnly, 4},
      {R"({"fpsIndex": 1, "shadowModeIndex": 4294967296, "antiAliasingIndex": -2147483649,
           "textureResolutionIndex": 18446744073709551615})",
       fpsOnly, 3},
      {R"({"fpsIndex": 1, "brightness": 1e39, "masterVolume": -1e999})", fpsOnly, 2},
      {R"({"fpsIndex": 1, "customInteger": [0, 0, 0, 0, 0, 0, 0, 0, 7, "x"]})",
       R"({"/fpsIndex": 1, "/customInteger/8": 7})", 1},
      {R"({"fpsIndex": 1, "postProcessingEffect": [false], "customInteger": [1,1,1,1,1,1,1,1,1,1,1]})",
       fpsOnly, 0},
      {R"({"fpsIndex": 1, "resolutionIndex": -1, "refreshRateIndex": -2147483648})", fpsOnly, 0},
      {R"({"brightness": 1, "shadowModeIndex": -2147483648})",
       R"({"/brightness": 1, "/shadowModeIndex": -2147483648})", 0}};

  authored.defaultSettings = NewProfile();
  Start();
  const Json builtIn = Stored();
  // Set after the baseline is stored, so vsync marks a fallback: a row that shows it took the
  // default profile, and a row without it filled its gaps with built-in values.
  authored.defaultSettings->vsync = true;
  for (const auto& [stored, changes, errors] : table) {
    // One record is 100,000 brackets long, so the trace is cut.
    SCOPED_TRACE(stored.dump().substr(0, 100));
    WriteText(data / "preferences.json", Json{{"Sorvane:Player", stored}}.dump());
    Restart();
    // These dropdowns must come up even when the record holds the lowest int as their index.
    Start([] {
      Add<RichDropdown, RefreshRateController>();
      Add<RichDropdown, ShadowModeController>();
    });
    EXPECT_TRUE(runner->Initialized());
    EXPECT_EQ(Changes(builtIn, Stored()), Json::parse(changes));
    EXPECT_EQ(log.TakeProblems().size(), errors);
  }
}

}  // namespace
}  // namespace slipway::test
