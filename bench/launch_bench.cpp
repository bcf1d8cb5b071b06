// A headless launch of the real program with 1 GiB more in its cache, against the sample alone.

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "ratio.h"
#include "support/scratch.h"

namespace slipway::bench {
namespace {

// Counts only children that have ended and been waited for, so the difference taken around one
// launch is the cost of that launch.
double ProcessorTimeOfChildren() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](timeval time) {
    return static_cast<double>(time.tv_sec * 1'000'000 + time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The sample with `extraItems` more items, published and launched once, so that all is cached.
class Installation {
 public:
  Installation(std::int64_t extraItems, std::int64_t itemSize) {
    auto manifest = nlohmann::json::parse(test::ReadText(SOURCE_FOLDER "/sample/content.json"));
    for (int i = 0; i < extraItems; ++i) {
      const std::string name = fmt::format("extra/{}", i);
      // The number is padded with spaces to `itemSize` bytes, so no two items are alike: item 7 is
      // a 7 and then blanks.
      test::WriteText(folder / name, fmt::format("{:<{}}", i, itemSize));
      manifest["items"].push_back({{"address", name}, {"file", name}, {"labels", {"scenes"}}});
    }
    test::WriteText(folder / "content.json", manifest.dump());
    test::RunCommand(folder.Path(),
                     "'" SOURCE_FOLDER "/scripts/publish' content.json --search '" BUILD_FOLDER
                     "/sample/module' --search '" BUILD_FOLDER
                     "/sample' --keys keys.json --create-keys --cdn cdn --package package");
    // Fills the `data` folder. Later launches name the same folder, and so find it filled.
    Launch();
  }

  double Launch() const {
    return Time([&] {
      test::RunCommand(folder.Path(),
                       "'" BUILD_FOLDER
                       "/slipway' --headless --data data --package package >log 2>&1");
    });
  }

 private:
  test::ScratchFolder folder;
};

void Launch(benchmark::State& state) {
  // Both are installed before the rounds begin, so publishing and the first launch stay out of the
  // ratio.
  const Installation alone(0, 0);
  const Installation full(state.range(0), state.range(1) << 10);
  double wallTime = 0;
  double processorTime = 0;
  const auto launchFull = [&] {
    const double before = ProcessorTimeOfChildren();
    const double time = full.Launch();
    processorTime += ProcessorTimeOfChildren() - before;
    wallTime += time;
    return time;
  };
  ReportRatio(state, launchFull, [&] { return alone.Launch(); });
  // Summed over the launches of the full installation: 3 s of processor time in 2 s of waiting
  // would give 1.5.
  state.counters["cores"] = processorTime / wallTime;
}
// Both cases add 1 GiB, as 32 files of 32 MiB or as 4096 of 256 KiB, which sets the cost per byte
// apart from the cost per file.
BENCHMARK(Launch)
    ->ArgNames({"items", "KiB"})
    ->Args({32, 32 << 10})
    ->Args({4096, 256})
    ->Apply(Rounds<7>);

}  // namespace
}  // namespace slipway::bench
