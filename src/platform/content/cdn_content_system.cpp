/*
 * Turns each request into an operation that the caller holds while the work goes on. Run hands the
 * work to one of two pools; the worker posts its result, or the text of its error, to the mailbox,
 * and the posted function ends the operation. GetDownloadSize does without a worker, and
 * DownloadDependencies submits one job for each missing item and counts them down in a
 * LabelDownload. They share one repository, which is made on first use.
 */
#include "platform/content/cdn_content_system.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/scene_registry.h"

namespace slipway {
namespace {

constexpr int kNormalPriority = 0;

// The log line for the error being handled.
std::string FailureOf(std::string_view action) {
  return fmt::format("Cannot {}: {}", action, CurrentErrorMessage());
}

// Ends an operation with what `produce` gives, or logs its error and fails the operation.
template <class Value, class Produce>
void EndWith(ContentOperation<Value>& operation, std::string_view action, Produce produce) {
  try {
    // produce runs before End is entered, so when it throws, the operation is still open for the
    // handler to end.
    operation.End(produce());
  } catch (...) {
    LogError(FailureOf(action));
    operation.End(std::nullopt);
  }
}

auto LoadItem(const std::string& address) {
  return [address](Repository& source, Connection& connection, TransferProgress& progress) {
    return TextAsset{source.Load(connection, address, progress)};
  };
}

// Cannot overflow for items of one catalogue: its limit of 2^20 brackets allows fewer than 2^20
// items of at most 2^40 bytes, so the sum stays below 2^60.
std::int64_t TotalSize(const std::vector<Catalog::Item>& items) {
  std::int64_t total = 0;
  for (const auto& item : items) total += item.size;
  return total;
}

// The download of a label's items, which ends with the last of them. Workers write its progress
// only.
struct LabelDownload : ContentOperation<> {
  // Runs from the mailbox only, so the counters need no lock. A failure does not stop the other
  // items: with three items of which one fails, remaining goes from 3 to 0 and the last call ends
  // the download without a result.
  void ItemEnded(const std::optional<std::string>& failure) {
    if (failure) LogError(*failure);
    failed |= failure.has_value();
    if (--remaining == 0) End(failed ? std::nullopt : std::optional(NoResult()));
  }

  const SilenceWatch::Time began = SilenceWatch::Now();
  std::size_t remaining = 0;
  bool failed = false;
};

}  // namespace

CdnContentSystem::CdnContentSystem(const std::filesystem::path& dataFolder,
                                   std::function<std::string()> baseAddress,
                                   const TransferOptions& options)
    : cacheFolder(dataFolder / kCacheFolderName),
      baseAddress(std::move(baseAddress)),
      workers(options),
      cacheReaders(options) {}

// Takes no lock, so workers must not call it; they get a reference that was taken when their job
// was submitted. If making the repository throws, it stays empty and the next call tries again.
Repository& CdnContentSystem::Source() {
  if (!repository) repository.emplace(baseAddress(), cacheFolder);
  return *repository;
}

// The choice is made when the job is submitted and is not revisited when it runs.
WorkerPool& CdnContentSystem::LoadersOf(const std::string& address) {
  return Source().IsCached(address) ? cacheReaders : workers;
}

template <class Value, class Work, class Finish>
ContentHandle<Value> CdnContentSystem::Run(std::string action, WorkerPool& pool, int priority,
                                           Work work, Finish finish) {
  auto operation = std::make_shared<ContentOperation<Value>>();
  // Source() is evaluated here, on the calling thread, and not when the worker runs the job.
  pool.Submit(priority,
              [=, this, &source = Source(), action = std::move(action)](Connection& connection) {
                try {
                  // The capture runs `work` on the worker, before Post is called, so an error in
                  // it reaches the handler below. Only the finished result travels to the main
                  // thread.
                  mailbox.Post([=, made = work(source, connection, operation->progress)]() mutable {
                    EndWith(*operation, action, [&] { return Value(finish(std::move(made))); });
                  });
                } catch (...) {
                  // The message is made on the worker, because the exception can be read only
                  // while this handler runs; the logging waits for the main thread.
                  mailbox.Post([operation, failure = FailureOf(action)] {
                    LogError(failure);
                    operation->End(std::nullopt);
                  });
                }
              });
  return operation;
}

ContentHandle<> CdnContentSystem::Initialize() {
  return Run<NoResult>("open the content cache", workers, kNormalPriority,
                       [](Repository& source, Connection&, TransferProgress&) {
                         source.Open();
                         return NoResult();
                       });
}

ContentHandle<std::vector<std::string>> CdnContentSystem::CheckForCatalogUpdates() {
  using Ids = std::vector<std::string>;
  return Run<Ids>("check for a new catalogue", workers, kNormalPriority,
                  [](Repository& source, Connection& connection, TransferProgress&) {
                    const auto id = source.CheckForUpdate(connection);
                    return id ? Ids{id->Hex()} : Ids();
                  });
}

ContentHandle<std::vector<ResourceLocator>> CdnContentSystem::UpdateCatalogs(
    std::vector<std::string> catalogIds) {
  using Locators = std::vector<ResourceLocator>;
  return Run<Locators>(
      "update the catalogue", workers, kNormalPriority,
      [ids = std::move(catalogIds)](Repository& source, Connection& connection, TransferProgress&) {
        Locators locators;
        for (const std::string& id : ids) {
          // An id that does not parse fails the whole operation, though Update has already run for
          // the ids before it.
          source.Update(connection, Catalog::ParseId(id));
          locators.push_back({id});
        }
        return locators;
      });
}

ContentHandle<TextAsset> CdnContentSystem::LoadTextAsset(std::string address) {
  return Run<TextAsset>(fmt::format("load {:?}", address), LoadersOf(address), kNormalPriority,
                        LoadItem(address));
}

ContentHandle<> CdnContentSystem::LoadScene(std::string address, int priority) {
  return Run<NoResult>(fmt::format("load the scene {:?}", address), LoadersOf(address), priority,
                       LoadItem(address), [address](const TextAsset& item) {
                         World::Instance().LoadScene(
                             address, SceneRegistry::Instance().Find(std::string(item.Text())));
                         return NoResult();
                       });
}

ContentHandle<std::int64_t> CdnContentSystem::GetDownloadSize(std::string label) {
  auto query = std::make_shared<ContentOperation<std::int64_t>>();
  EndWith(*query, fmt::format("size the label {:?}", label),
          [&] { return TotalSize(Source().Missing(label)); });
  return query;
}

ContentHandle<> CdnContentSystem::DownloadDependencies(std::string label) {
  const auto download = std::make_shared<LabelDownload>();
  std::vector<Catalog::Item> missing;
  try {
    missing = Source().Missing(label);
    // With nothing missing, or after an error, the list is empty and the loop below submits
    // nothing, so the download has to be ended here.
    if (missing.empty()) download->End(NoResult());
  } catch (...) {
    LogError(FailureOf(fmt::format("download the label {:?}", label)));
    download->End(std::nullopt);
  }

  // Both are set before the first job is submitted, since the jobs write to the same progress.
  download->remaining = missing.size();
  download->progress.total = TotalSize(missing);
  for (auto& next : missing) {
    workers.Submit(kNormalPriority, [this, &source = Source(), download,
                                     item = std::move(next)](Connection& connection) {
      std::optional<std::string> failure;
      try {
        source.Download(connection, item, download->progress, download->began);
      } catch (...) {
        failure = FailureOf(fmt::format("download {:?}", item.address));
      }
      // Reached whether or not the download threw, so each job counts down exactly once; a job
      // that skipped this would leave the operation open for good.
      mailbox.Post([download, failure] { download->ItemEnded(failure); });
    });
  }
  return {download};
}

}  // namespace slipway
