#include "scene/ortho_bill_board.h"

#include "support/directions.h"
#include "support/probe.h"

namespace slipway::test {
namespace {

class BillboardTest : public EngineTest {
 protected:
  static Handle<SceneObject> ObjectAt(glm::vec3 position) {
    auto object = SceneObject::Create("target");
    object->GetTransform().localPosition = position;
    return object;
  }

  // The way that one of the billboard's axes points after a frame.
  glm::vec3 Facing(glm::vec3 axis = {0, 0, 1}) {
    RunFrames();
    return billboard->Owner().GetTransform().Rotation() * axis;
  }

  Handle<OrthoBillBoard> billboard = Spawn<OrthoBillBoard>();
};

TEST_F(BillboardTest, FacesItsTargetElseTheFirstCameraThatItFound) {
  EXPECT_THAT(Facing(), PointsAlong(0, 0, 1));

  const auto dormant = ObjectAt({0, 0, -1})->AddComponent<Camera>();
  dormant->Owner().SetActive(false);
  const auto camera = ObjectAt({5, 0, 0})->AddComponent<Camera>();
  EXPECT_THAT(Facing(), PointsAlong(1, 0, 0));
  dormant->Owner().SetActive(true);
  billboard = Spawn<OrthoBillBoard>();
  EXPECT_THAT(Facing(), PointsAlong(1, 0, 0));

  const auto target = ObjectAt({-1, 1, 0});
  billboard->FacedObject = target->GetTransform();
  EXPECT_THAT(Facing(), PointsAlong(-1, 1, 0));
  EXPECT_THAT(Facing({0, 1, 0}), PointsAlong(1, 1, 0));

  target->Destroy();
  EXPECT_THAT(Facing(), PointsAlong(1, 0, 0));
  camera->Destroy();
  EXPECT_THAT(Facing(), PointsAlong(0, 0, -1));
}

TEST_F(BillboardTest, FacesWhereItsTargetHasMovedInThisVeryFrame) {
  const auto move = [](Probe& self) { self.Owner().GetTransform().localPosition = {1, 0, 0}; };
  const auto target = ObjectAt({0, 1, 0});
  target->AddComponent<Probe>("mover", Probe::Actions{{"frame", move}});
  billboard->FacedObject = target->GetTransform();
  EXPECT_THAT(Facing(), PointsAlong(1, 0, 0));
}

TEST_F(BillboardTest, TurnsInTheWorldWhateverItsParentDoes) {
  const auto parent = ObjectAt({0, 0, 4});
  parent->GetTransform().Rotate({0, 90, 0});
  billboard = parent->CreateChild("sign")->AddComponent<OrthoBillBoard>();
  billboard->Owner().GetTransform().localPosition = {0, 0, 3};
  ObjectAt({0, 0, 0})->AddComponent<Camera>();
  EXPECT_THAT(Facing(), PointsAlong(-3, 0, -4));
}

TEST_F(BillboardTest, BearsATargetAtItsOwnPositionOrStraightAboveOrBelow) {
  const auto target = ObjectAt({0, 0, 0});
  billboard->FacedObject = target->GetTransform();
  EXPECT_THAT(Facing(), PointsAlong(0, 0, 1));
  target->GetTransform().localPosition = {0, 3, 0};
  EXPECT_THAT(Facing(), PointsAlong(0, 1, 0));
  target->GetTransform().localPosition = {1e-25F, -3, 0};
  EXPECT_THAT(Facing(), PointsAlong(0, -1, 0));
}

}  // namespace
}  // namespace slipway::test
