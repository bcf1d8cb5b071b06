// A label downloaded over loopback at 30 frames a second, against `curl --parallel` fetching the
// same files unverified.

#include <fstream>
#include <thread>

#include <malloc.h>

#include "platform/content/cdn_content_system.h"
#include "platform/engine/engine.h"
#include "ratio.h"
#include "support/file_server.h"
#include "support/publication.h"

namespace slipway::bench {
namespace {

template <class Value>
Value Await(Engine& engine, const ContentHandle<Value>& handle) {
  constexpr Seconds kFrameTime{1.0 / 30};
  // Checked before sleeping, so a finished handle costs no frame. Otherwise the end is noticed
  // only after a sleep and a frame, which makes timings step by about 33 ms.
  while (!handle.IsDone()) {
    std::this_thread::sleep_for(kFrameTime);
    engine.RunFrame(kFrameTime);
  }
  return handle.Result().value();
}

// Freed heap goes back to the system first, because writing 5 to clear_refs lowers the recorded
// peak only to what is resident at that moment.
void ForgetPeakMemory() {
  ::malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// Of the whole process, so the server's share is counted against the download.
double PeakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kib = 0;
  status >> kib;
  // The kernel gives the figure in KiB, so 524288 becomes 512.
  return kib / 1024;
}

void Download(benchmark::State& state) {
  const test::ScratchFolder cdn;
  const test::FileServer server(cdn.Path());
  test::Publication publication(cdn.Path());
  std::string urls;
  for (int i = 0; i < state.range(0); ++i) {
    const Bytes item = test::Noise(state.range(1) << 10, i);
    publication.Add(std::to_string(i), AsText(item), {"all"});
    urls += fmt::format("url = \"{}/{}\"\n", server.Address(), test::ObjectPath(AsText(item)));
  }
  publication.Publish();
  test::WriteText(cdn / "urls", urls);
  ForgetPeakMemory();

  const auto ours = [&] {
    // A new folder each round, so that nothing is cached from the one before. The engine and the
    // catalogs are set up outside Time, which covers the download alone.
    const test::ScratchFolder data;
    Engine engine(data.Path());
    CdnContentSystem content(data.Path(), [&] { return server.Address(); });
    Await(engine, content.UpdateCatalogs(Await(engine, content.CheckForCatalogUpdates())));
    return Time([&] { Await(engine, content.DownloadDependencies("all")); });
  };
  const auto curl = [&] {
    const test::ScratchFolder target;
    return Time([&] {
      test::RunCommand(
          target.Path(),
          fmt::format("curl --parallel --no-progress-meter --fail --remote-name-all --config '{}'",
                      (cdn / "urls").string()));
    });
  };
  ReportRatio(state, ours, curl);
  // The highest over all rounds. curl runs as a process of its own, so its memory is not included.
  state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(Download)
    ->ArgNames({"items", "KiB"})
    ->Args({32, 32 << 10})
    ->Args({2000, 32})
    ->Apply(Rounds<5>);

}  // namespace
}  // namespace slipway::bench
