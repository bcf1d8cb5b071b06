#include "platform/engine/world.h"

#include "platform/engine/camera.h"
#include "platform/engine/waits.h"
#include "support/probe.h"

namespace slipway::test {
namespace {

using WorldTest = EngineTest;
using Actions = Probe::Actions;

Task<> NoteMoments() {
  co_await NextFrame();
  Note("task");
  co_await EndOfFrame();
  Note("end of frame");
}

TEST_F(WorldTest, AFrameRunsItsMomentsInOrder) {
  LoadScene([] {
    Spawn<Probe>("a", Actions{{"create", [](Probe& self) {
                                 Note("found {}", World::Instance().FindAll<Probe>().size());
                                 self.StartTask(NoteMoments());
                               }}});
    Spawn<Probe>("b");
    Note("built");
  });
  EXPECT_THAT(log.Take(),
              ElementsAre("built", "a.create", "found 2", "a.enable", "b.create", "b.enable"));

  Mailbox::Instance().Post([] { Note("answer"); });
  EXPECT_TRUE(engine->HasPendingWork());
  RunFrames();
  EXPECT_THAT(log.Take(), ElementsAre("answer", "a.first", "b.first", "a.frame", "b.frame", "task",
                                      "a.late", "b.late", "end of frame"));
  EXPECT_FALSE(engine->HasPendingWork());
}

TEST_F(WorldTest, AComponentAddedDuringAFrameStartsOnTheNext) {
  Mailbox::Instance().Post([] {
    Spawn<Probe>("a",
                 Actions{{"first", [](Probe& self) { self.Owner().AddComponent<Probe>("b"); }}});
    Note("added");
  });
  RunFrames();
  EXPECT_THAT(log.Take(), ElementsAre("a.create", "a.enable", "added"));
  RunFrames();
  EXPECT_THAT(log.Take(), ElementsAre("a.first", "b.create", "b.enable", "a.frame", "a.late"));
  RunFrames();
  EXPECT_THAT(log.Take(), ElementsAre("b.first", "a.frame", "b.frame", "a.late", "b.late"));
}

TEST_F(WorldTest, AnInactiveParentHoldsBackCreationFramesAndSearches) {
  const auto parent = SceneObject::Create("parent");
  parent->SetActive(false);
  const auto probe = parent->CreateChild("child")->AddComponent<Probe>("a");
  RunFrames();
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_FALSE(World::Instance().FindFirst<Probe>());

  parent->SetActive(true);
  parent->SetActive(false);
  RunFrames();
  EXPECT_THAT(log.Take(), ElementsAre("a.create", "a.enable"));

  parent->SetActive(true);
  parent->SetActive(true);
  RunFrames();
  EXPECT_THAT(log.Take(), ElementsAre("a.enable", "a.first", "a.frame", "a.late"));
  EXPECT_EQ(World::Instance().FindFirst<Probe>(), probe);
}

TEST_F(WorldTest, AComponentThatDestroysItselfAtCreationGetsNothingFurther) {
  EXPECT_FALSE(Spawn<Probe>("a", Actions{{"create", [](Probe& self) { self.Destroy(); }}}));
  RunFrames();
  EXPECT_THAT(log.Take(), ElementsAre("a.create"));
}

TEST_F(WorldTest, DestroyingFromACallbackSkipsWhatHasGone) {
  Handle<Probe> child;
  const auto parent = Spawn<Probe>("a", Actions{{"frame", [&](Probe& self) {
                                                   self.Owner().Destroy();
                                                   self.Owner().Destroy();
                                                   Note("still in {}", self.Owner().Name());
                                                 }}});
  child = parent->Owner().CreateChild("child")->AddComponent<Probe>("b");
  const Handle<Transform> transform = child->Owner().GetTransform();
  log.Take();

  RunFrames(2);
  EXPECT_THAT(log.Take(), ElementsAre("a.first", "b.first", "a.frame", "a.destroy", "b.destroy",
                                      "still in Probe"));
  EXPECT_FALSE(transform);
  EXPECT_THAT([&] { child->Destroy(); }, Raises<AbsentError>("Probe was used that has been"));
  EXPECT_THAT([] { Handle<Camera>()->Destroy(); }, Raises<AbsentError>("is not set"));
}

struct Mourner : Component {
  ~Mourner() override {
    Note("{} {}", static_cast<bool>(Owner().GetComponent<Camera>()), Owner().Children().size());
  }
};

TEST_F(WorldTest, ADestructorFindsNothingLeftOnItsDestroyedObject) {
  SceneObject& object = Spawn<Camera>()->Owner();
  object.CreateChild("child");
  object.AddComponent<Mourner>();
  object.Destroy();
  RunFrames();
  EXPECT_THAT(log.Take(), ElementsAre("false 0"));
}

// Shutting down would free the component that asked for it.
static_assert(!std::is_invocable_v<decltype(&Engine::Shutdown), decltype(Engine::Instance())>);

TEST_F(WorldTest, AnErrorEndsOnlyItsOwnCallback) {
  Spawn<Probe>("a", Actions{{"create", [](Probe&) { throw Error("boom"); }},
                            {"frame", [](Probe&) { throw 7; }}});
  Spawn<Probe>("b");
  RunFrames();
  EXPECT_THAT(log.Take(), ElementsAre("a.create", "[exception] boom (on Probe)", "a.enable",
                                      "b.create", "b.enable", "a.first", "b.first", "a.frame",
                                      StartsWith("[exception]"), "b.frame", "a.late", "b.late"));
}

TEST_F(WorldTest, ASceneLoadSparesWhatIsMarkedToStay) {
  const auto leaving = Spawn<Probe>("old");
  leaving->Owner().GetTransform().localPosition = {1, 2, 3};
  const auto staying = leaving->Owner().CreateChild("staying");
  const auto itsChild = staying->CreateChild("its child");
  staying->KeepAcrossScenes();
  log.Take();

  LoadScene([] { Spawn<Probe>("new"); });
  EXPECT_THAT(log.Take(), ElementsAre("old.destroy", "new.create", "new.enable"));
  RunFrames();
  EXPECT_FALSE(leaving);
  EXPECT_EQ(itsChild->GetTransform().Position(), glm::vec3(1, 2, 3));
}

TEST_F(WorldTest, WhatAClosingSceneAddsIsCreatedInsideTheAdd) {
  Spawn<Probe>("old", Actions{{"destroy", [](Probe&) {
                                 Spawn<Probe>("heir");
                                 Note("added");
                                 LoadScene([] {});
                               }}});
  log.Take();
  LoadScene([] { Spawn<Probe>("new"); });
  EXPECT_THAT(log.Take(), ElementsAre("old.destroy", "heir.create", "heir.enable", "added",
                                      HasSubstr("while another"), "new.create", "new.enable"));
}

TEST_F(WorldTest, ASceneThatFailsToBuildLeavesTheOpenOne) {
  const auto old = Spawn<Camera>();
  const auto broken = [] {
    Spawn<Probe>("half");
    throw Error("boom");
  };
  EXPECT_THAT([&] { LoadScene(broken); }, Raises("boom"));
  RunFrames();
  EXPECT_THAT(World::Instance().Roots(), ElementsAre(Handle(old->Owner())));
  EXPECT_THAT(log.Take(), IsEmpty());
}

struct Lamp : Component {
  using OnePerObject = Lamp;
};
struct Torch : Lamp {};

TEST_F(WorldTest, TheOnePerObjectRuleCountsSubclasses) {
  const auto object = SceneObject::Create("desk");
  const auto torch = object->AddComponent<Torch>();
  EXPECT_THAT([&] { object->AddComponent<Lamp>(); }, Raises("only one Lamp"));
  torch->Destroy();
  EXPECT_TRUE(object->AddComponent<Lamp>());
}

}  // namespace
}  // namespace slipway::test
