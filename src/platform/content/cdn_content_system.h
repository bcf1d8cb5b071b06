#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/content/content_system.h"
#include "platform/content/repository.h"
#include "platform/content/worker_pool.h"
#include "platform/engine/mailbox.h"

namespace slipway {

// The content system over a published folder of plain files. Transfers and hashing run on worker
// threads at their own pace; operations end on the main thread, at the start of a frame. It needs
// the engine to outlive it.
class CdnContentSystem final : public ContentSystem {
 public:
  // `baseAddress` is asked once, by Initialize or else by the first other operation. Until then
  // nothing is written to the data folder.
  CdnContentSystem(const std::filesystem::path& dataFolder,
                   std::function<std::string()> baseAddress, const TransferOptions& options = {});

  ContentHandle<> Initialize() override;
  ContentHandle<std::vector<std::string>> CheckForCatalogUpdates() override;
  ContentHandle<std::vector<ResourceLocator>> UpdateCatalogs(
      std::vector<std::string> catalogIds) override;
  ContentHandle<TextAsset> LoadTextAsset(std::string address) override;
  ContentHandle<> LoadScene(std::string address, int priority) override;
  // These two answer from memory, so they are done at once when there is nothing to fetch.
  ContentHandle<std::int64_t> GetDownloadSize(std::string label) override;
  ContentHandle<> DownloadDependencies(std::string label) override;

 private:
  Repository& Source();
  WorkerPool& LoadersOf(const std::string& address);

  // Runs `work` in `pool`, then `finish` with its result on the main thread, and ends the
  // operation with what that gives. An error in either is logged as "Cannot `action`: ...".
  template <class Value, class Work, class Finish = std::identity>
  ContentHandle<Value> Run(std::string action, WorkerPool& pool, int priority, Work work,
                           Finish finish = {});

  Mailbox& mailbox = Mailbox::Instance();
  std::filesystem::path cacheFolder;
  std::function<std::string()> baseAddress;
  std::optional<Repository> repository;
  // Last, so that they stop first.
  WorkerPool workers;
  WorkerPool cacheReaders;  // so that a cached item does not wait behind transfers
};

}  // namespace slipway
