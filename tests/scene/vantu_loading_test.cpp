/*
 * Checks a loading overlay and a rotating object by advancing the engine's clock with RunFor and
 * RunFrames. The overlay is reached through its static Instance, and the tests watch its Root
 * object and the engine's pending work.
 */
#include "scene/vantu_loading_manager.h"
#include "scene/vantu_rotate.h"
#include "support/directions.h"
#include "support/engine_test.h"

namespace slipway::test {
namespace {

using LoadingOverlayTest = EngineTest;

TEST_F(LoadingOverlayTest, HidesItselfThirtySecondsAfterTheLatestShow) {
  Handle<SceneObject> root;
  LoadScene([&] {
    // Two managers are made and the second alone gets a Root, so Show can activate it only if
    // Instance is the second.
    Spawn<VantuLoadingManager>();
    Spawn<VantuLoadingManager>()->Root = root = SceneObject::Create("Overlay");
  });
  const auto overlay = VantuLoadingManager::Instance;
  EXPECT_FALSE(root->IsActiveInScene());

  overlay->Show();
  RunFor(10s);
  overlay->Hide();
  EXPECT_FALSE(root->IsActiveInScene());
  EXPECT_TRUE(engine->HasPendingWork());
  RunFor(15s);
  overlay->Show();
  // The first timer would run out 5 s into this wait (10 + 15 + 5), so it must no longer hide the
  // overlay.
  RunFor(30s - kFrameTime);
  EXPECT_TRUE(root->IsActiveInScene());
  RunFrames();
  EXPECT_FALSE(root->IsActiveInScene());
}

TEST_F(LoadingOverlayTest, WithoutARootItSetsNoTimerAndItGoesWithItsScene) {
  Spawn<VantuLoadingManager>()->Show();
  RunFrames();
  EXPECT_FALSE(engine->HasPendingWork());
  LoadScene([] {});
  EXPECT_FALSE(VantuLoadingManager::Instance);
}

TEST_F(LoadingOverlayTest, TheSpinnerTurnsAboutItsOwnDepthAxisInGameTime) {
  const auto spinner = Spawn<VantuRotate>();
  Transform& transform = spinner->Owner().GetTransform();
  const auto right = [&] { return transform.Rotation() * glm::vec3(1, 0, 0); };
  transform.Rotate({90, 0, 0});

  GameTime::Instance().scale = 0.3;
  RunFor(1s);
  EXPECT_THAT(right(), PointsAlong(0, 0, 1));
  spinner->canRotate = false;
  RunFor(1s);
  EXPECT_THAT(right(), PointsAlong(0, 0, 1));
  spinner->canRotate = true;
  // At scale 0.3 one second turns it by -150 * 0.3 = -45 degrees, halfway from z back to x.
  spinner->speed = -150;
  RunFor(1s);
  EXPECT_THAT(right(), PointsAlong(1, 0, 1));
}

}  // namespace
}  // namespace slipway::test
