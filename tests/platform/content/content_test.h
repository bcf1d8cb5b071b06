#pragma once

#include <set>
#include <thread>

#include "platform/content/cdn_content_system.h"
#include "support/engine_test.h"
#include "support/file_server.h"
#include "support/publication.h"

namespace slipway::test {

using testing::UnorderedElementsAre;

// The real content system against a real server on loopback.
class ContentTest : public EngineTest {
 protected:
  ContentTest() {
    catalog =
        Publication(cdn.Path()).Add("big", big, {"all"}).Add("small", "small", {"all"}).Publish();
    Start(server.Address());
  }

  // A new run of the content system on the same cache.
  void Start(const std::string& baseAddress, const TransferOptions& options = {}) {
    content.reset();
    content.emplace(
        data.Path(), [baseAddress] { return baseAddress; }, options);
    EXPECT_TRUE(Await(content->Initialize()).Succeeded());
    server.TakeRequests();
  }

  void RunUntil(const std::function<bool()>& condition) {
    while (!condition()) {
      RunFrames();
      std::this_thread::yield();
    }
  }

  template <class Value>
  ContentHandle<Value> Await(ContentHandle<Value> handle) {
    RunUntil([&] { return handle.IsDone(); });
    return handle;
  }

  // Checks for a new catalogue and applies it. Tells whether both went well.
  bool Update() {
    const auto ids = Await(content->CheckForCatalogUpdates()).Result();
    return ids && Await(content->UpdateCatalogs(*ids)).Succeeded();
  }

  bool Download(const std::string& label = "all") {
    return Await(content->DownloadDependencies(label)).Succeeded();
  }
  std::int64_t SizeOf(const std::string& label = "all") {
    return Await(content->GetDownloadSize(label)).Result().value_or(-1);
  }
  std::string Load(const std::string& address) {
    const auto load = Await(content->LoadTextAsset(address));
    return std::string(load.Succeeded() ? load.Result()->Text() : "(failed)");
  }

  // Every file of the cache, by its path within it.
  std::set<std::string> Cached() const {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cache)) {
      if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(cache));
    }
    return files;
  }

  const std::filesystem::path cache = data / "content-cache";
  const std::string big{AsText(Noise(300'000))};
  std::string catalog;
  ScratchFolder cdn;
  FileServer server{cdn.Path()};
  // Declared after the servers that it talks to, which wait for their clients to hang up.
  std::optional<CdnContentSystem> content;
};

}  // namespace slipway::test
