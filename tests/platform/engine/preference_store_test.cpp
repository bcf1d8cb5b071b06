#include "platform/engine/preference_store.h"

#include "support/engine_test.h"

namespace slipway::test {
namespace {

class PreferenceStoreTest : public EngineTest {
 protected:
  static PreferenceStore& Store() { return PreferenceStore::Instance(); }
};

TEST_F(PreferenceStoreTest, ChangesAreWrittenByASaveOrTheEndOfTheFrame) {
  Store().SetInt("number", -7);
  Store().Save();
  Store().SetString("text", "héllo");
  EXPECT_EQ(SavedPreferences(), R"({"number": -7})"_json);
  RunFrames();
  EXPECT_EQ(SavedPreferences(), R"({"number": -7, "text": "héllo"})"_json);

  Restart();
  EXPECT_EQ(Store().GetString("text"), "héllo");
  EXPECT_TRUE(Store().HasKey("number"));
  EXPECT_EQ(Store().GetString("number"), std::nullopt);
}

TEST_F(PreferenceStoreTest, InvalidUtf8CostsNoOtherKey) {
  Store().SetString("kept", std::string("a\0b", 3));
  Store().SetString("bad\xff", "x\xc3");
  Restart();
  EXPECT_EQ(Store().GetString("kept"), std::string("a\0b", 3));
  EXPECT_EQ(Store().GetString("bad\uFFFD"), "x\uFFFD");
}

TEST_F(PreferenceStoreTest, EachUnreadableFileIsMovedAside) {
  const Lines files = {"", "{\"a\": \"b\"", "[1]", R"({"a": "b", "c": [1]})"};
  for (const auto& garbage : files) {
    WriteText(data / "preferences.json", garbage);
    Restart();
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("unreadable")));
    EXPECT_FALSE(Store().HasKey("a"));
  }
  Lines kept;
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
    kept.push_back(ReadText(entry));
  }
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(files));
}

TEST_F(PreferenceStoreTest, AFailedWriteLeavesTheOldFileWhole) {
  Store().SetInt("old", 1);
  Store().Save();
  {
    const FullDisk full(100);
    Store().SetString("new", std::string(200, 'x'));
    RunFrames(3);
  }
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("not saved")));
  EXPECT_EQ(SavedPreferences(), R"({"old": 1})"_json);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 1);

  Restart();  // tries once more on its way out
  EXPECT_TRUE(Store().HasKey("new"));
}

}  // namespace
}  // namespace slipway::test
