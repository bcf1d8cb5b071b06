#include "platform/engine/engine.h"
#include "platform/engine/event.h"
#include "platform/engine/look_rotation.h"
#include "ratio.h"
#include "scene/ortho_bill_board.h"
#include "support/scratch.h"

namespace slipway::bench {
namespace {

constexpr Seconds kFrameTime{1.0 / 30};

// Gives their positions.
std::vector<glm::vec3> AddBillboards() {
  std::vector<glm::vec3> positions;
  for (int i = 0; i < 10'000; ++i) {
    const auto object = SceneObject::Create("sign");
    object->GetTransform().localPosition = positions.emplace_back(i % 100 - 50, i % 7, i / 100 + 1);
    object->AddComponent<OrthoBillBoard>();
  }
  return positions;
}

// A frame of 10,000 billboards, against a bare loop of the same look-ats over an array.
void BillboardFrame(benchmark::State& state) {
  const test::ScratchFolder data;
  Engine engine(data.Path());
  SceneObject::Create("camera")->AddComponent<Camera>();
  const auto positions = AddBillboards();
  engine.RunFrame(kFrameTime);

  std::vector<glm::quat> rotations(positions.size());
  const auto bareLoop = [&] {
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (const auto rotation = LookRotation(-positions[i])) rotations[i] = *rotation;
    }
    benchmark::DoNotOptimize(rotations.data());
    benchmark::ClobberMemory();
  };
  ReportRatio(
      state, [&] { return Time([&] { engine.RunFrame(kFrameTime); }); },
      [&] { return Time(bareLoop); });
}
BENCHMARK(BillboardFrame)->Apply(Rounds<501>);

// A frame of 10,000 billboards that find no camera, against one in which they have one.
void BillboardFrameWithoutCamera(benchmark::State& state) {
  const test::ScratchFolder data;
  Engine engine(data.Path());
  AddBillboards();
  const auto timeSettledFrame = [&] {
    engine.RunFrame(kFrameTime);
    return Time([&] { engine.RunFrame(kFrameTime); });
  };
  ReportRatio(state, timeSettledFrame, [&] {
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    const double time = timeSettledFrame();
    camera->Owner().Destroy();
    return time;
  });
}
BENCHMARK(BillboardFrameWithoutCamera)->Apply(Rounds<21>);

// Subscribing 100,000 listeners to one event, against 10,000.
void Subscribe(benchmark::State& state) {
  const auto timeSubscribing = [](int count) {
    EventSource<> event;
    return Time([&] {
      for (int i = 0; i < count; ++i) event.Subscribe([] {});
    });
  };
  ReportRatio(
      state, [&] { return timeSubscribing(100'000); }, [&] { return timeSubscribing(10'000); });
}
BENCHMARK(Subscribe)->Apply(Rounds<21>);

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
