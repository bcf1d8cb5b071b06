#include "platform/engine/build_settings.h"

#include "support/engine_test.h"

namespace slipway::test {
namespace {

class BuildSettingsTest : public testing::Test {
 protected:
  BuildSettings Read(const std::string& text) {
    WriteText(folder / "build_settings.json", text);
    return BuildSettings::Read(folder / "build_settings.json");
  }

  ScratchFolder folder;
  const nlohmann::json good = {{"app_version", "1.0"},
                               {"filing_address", "https://filing.example"},
                               {"account_client_id", std::string(18, 'i')},
                               {"account_client_token", std::string(40, 't')},
                               {"backend_title_id", "T"},
                               {"crash_reporter_app_id", std::string(10, 'c')},
                               {"analytics_app_key", std::string(24, 'a')},
                               {"content_host", "cdn.example"},
                               {"content_bucket_id", "01234567-89ab-cdef-0123-456789abcdef"},
                               {"game_module_address", "game"},
                               {"core_metadata_address", "1"},
                               {"system_metadata_address", "2"},
                               {"system_core_metadata_address", "3"},
                               {"module_key", "secret-key-16-ch"},
                               {"module_iv", "secret-iv-16-chr"},
                               {"module_sha256", std::string(64, 'F')}};
};

TEST_F(BuildSettingsTest, EverySettingIsRequiredAndRefusedByName) {
  EXPECT_THAT(Read(good.dump()).metadataModuleAddresses, ElementsAre("1", "2", "3"));
  EXPECT_EQ(Read(good.dump()).moduleDigest.Hex(), std::string(64, 'f'));
  for (const auto& setting : good.items()) {
    for (const nlohmann::json& value : {R"(null)"_json, R"("")"_json, R"(5)"_json}) {
      auto bad = good;
      bad.merge_patch({{setting.key(), value}});  // null removes it
      EXPECT_THAT([&] { Read(bad.dump()); }, Raises('"' + setting.key() + '"'));
    }
  }
}

TEST_F(BuildSettingsTest, AMalformedValueIsNeverShown) {
  const std::map<std::string, std::string> table = {
      {"module_key", "secret"},
      {"module_iv", "secret-iv-16-cé"},
      {"module_sha256", "secret" + std::string(58, '0')},
      {"account_client_token", "secret"},
      {"filing_address", "http://secret.example"},
      {"content_bucket_id", "../secret/../../../../../../../../.."}};
  for (const auto& entry : table) {
    auto bad = good;
    bad[entry.first] = entry.second;
    EXPECT_THAT([&] { Read(bad.dump()); }, AllOf(Raises(entry.first), Not(Raises("secret"))));
  }
  EXPECT_THAT([&] { Read(R"({"module_key": "secret)"); },
              AllOf(Raises("not valid JSON"), Not(Raises("secret"))));
}

}  // namespace
}  // namespace slipway::test
