#include "scene/privacy_policy_manager.h"

#include "support/probe.h"

namespace slipway::test {
namespace {

class PrivacyPanelTest : public EngineTest {
 protected:
  static Handle<PrivacyPolicyManager> AddPanel() {
    auto panel = Spawn<PrivacyPolicyManager>();
    panel->m_Root = panel->Owner().CreateChild("Panel");
    panel->m_linkUrl = "https://example.org/privacy";
    panel->SetEnable(false);
    return panel;
  }
};

TEST_F(PrivacyPanelTest, TheLatestCallbackWaitsForAcceptanceWhichIsThenSaved) {
  const auto panel = AddPanel();
  panel->Show([] { Note("first"); });
  panel->Show([&] {
    Note("showing {}, stored {}", panel->Enable(),
         PreferenceStore::Instance().HasKey("PrivacyPolicy"));
  });
  panel->LinkClick();
  EXPECT_TRUE(panel->Enable());
  EXPECT_THAT(log.Take(), ElementsAre("open https://example.org/privacy"));

  panel->AccpetClick();
  EXPECT_EQ(SavedPreferences(), R"({"PrivacyPolicy": 1})"_json);
  panel->AccpetClick();
  EXPECT_THAT(log.Take(), ElementsAre("showing false, stored false", "showing false, stored true"));
}

TEST_F(PrivacyPanelTest, AnyStoredValueIsConsent) {
  PreferenceStore::Instance().SetInt("PrivacyPolicy", 0);
  Restart();
  const auto panel = AddPanel();
  panel->Show([&, text = std::string(40, 'x')] {
    panel->Show({});  // replaces the running callback
    Note("{}", text.size());
  });
  EXPECT_THAT(log.Take(), ElementsAre("40"));
  EXPECT_FALSE(panel->Enable());
}

TEST_F(PrivacyPanelTest, InstanceMakesAPanellessManagerThatStays) {
  const auto panel = PrivacyPolicyManager::Instance();
  LoadScene([] {});
  EXPECT_EQ(panel->Owner().Name(), "PrivacyPolicyManager");
  panel->Show([] { Note("accepted"); });
  EXPECT_FALSE(panel->Enable());
  panel->AccpetClick();
  EXPECT_THAT(log.Take(), ElementsAre("accepted"));
}

TEST_F(PrivacyPanelTest, TheFirstPanelStaysEvenIfAskedForBeforeItsCreation) {
  Handle<PrivacyPolicyManager> first;
  Handle<SceneObject> secondObject;
  LoadScene([&] {
    Spawn<Probe>("early",
                 Probe::Actions{{"create", [](Probe&) { PrivacyPolicyManager::Instance(); }}});
    first = AddPanel();
    secondObject = AddPanel()->Owner();
  });
  EXPECT_FALSE(secondObject);
  LoadScene([] {});
  ASSERT_TRUE(first);
  EXPECT_EQ(PrivacyPolicyManager::Instance(), first);
}

}  // namespace
}  // namespace slipway::test
