#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "ratio.h"
#include "scene/ortho_bill_board.h"
#include "support/scratch.h"

namespace slipway::bench {
namespace {

constexpr Seconds kFrameTime{1.0 / 30};

// A frame of 10,000 billboards, against a bare loop of GLM look-ats over an array.
void BillboardFrame(benchmark::State& state) {
  const test::ScratchFolder data;
  Engine engine(data.Path());
  SceneObject::Create("camera")->AddComponent<Camera>();
  std::vector<glm::vec3> positions;
  for (int i = 0; i < 10'000; ++i) {
    const auto object = SceneObject::Create("sign");
    object->GetTransform().localPosition = positions.emplace_back(i % 100 - 50, i % 7, i / 100 + 1);
    object->AddComponent<OrthoBillBoard>();
  }
  engine.RunFrame(kFrameTime);

  std::vector<glm::quat> rotations(positions.size());
  const auto bareLoop = [&] {
    for (std::size_t i = 0; i < positions.size(); ++i) {
      rotations[i] = glm::quatLookAtLH(glm::normalize(-positions[i]), glm::vec3(0, 1, 0));
    }
    benchmark::DoNotOptimize(rotations.data());
    benchmark::ClobberMemory();
  };
  ReportRatio(
      state, [&] { return Time([&] { engine.RunFrame(kFrameTime); }); },
      [&] { return Time(bareLoop); });
}
BENCHMARK(BillboardFrame)->Apply(Rounds<501>);

// Creating and destroying 100,000 objects, against 10,000. They share a parent and go one by one,
// which is where a quadratic cost would hide.
void CreateAndDestroy(benchmark::State& state) {
  const test::ScratchFolder data;
  Engine engine(data.Path());
  const auto parent = SceneObject::Create("parent");
  const auto churn = [&](int count) {
    for (int i = 0; i < count; ++i) parent->CreateChild("child")->AddComponent<Camera>();
    engine.RunFrame(kFrameTime);
    for (const auto& child : parent->Children()) child->Destroy();
    engine.RunFrame(kFrameTime);
  };
  ReportRatio(
      state, [&] { return Time([&] { churn(100'000); }); },
      [&] { return Time([&] { churn(10'000); }); });
}
BENCHMARK(CreateAndDestroy)->Apply(Rounds<21>);

}  // namespace
}  // namespace slipway::bench
