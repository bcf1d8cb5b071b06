#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/catalog.h"
#include "platform/content/connection.h"
#include "platform/content/content_cache.h"
#include "platform/content/content_handle.h"
#include "platform/content/silence_watch.h"

namespace slipway {

// The published content at one base address, seen through the cache. Its operations block and
// raise errors; any thread may call them.
class Repository {
 public:
  Repository(std::string baseAddress, const std::filesystem::path& cacheFolder);

  // Opens the cache, once. The other operations do so too when they need to.
  void Open() { CatalogInUse(); }

  // The id of the published catalogue, if it is not the one in use.
  std::optional<Digest> CheckForUpdate(Connection& connection);
  void Update(Connection& connection, const Digest& catalogId);

  // The label's items that are not cached. Touches no file once the cache is open.
  std::vector<Catalog::Item> Missing(const std::string& label);

  // Brings an item into the cache, adding its bytes to `progress.downloaded` as they arrive. Fails
  // without trying if the server has been found silent since the item was `askedFor`.
  void Download(Connection& connection, const Catalog::Item& item, TransferProgress& progress,
                SilenceWatch::Time askedFor);

  // Answers from memory, and so is false until the cache is open.
  bool IsCached(const std::string& address);

  // An item's checked bytes, downloaded first if the cache has no good copy.
  Bytes Load(Connection& connection, const std::string& address, TransferProgress& progress);

 private:
  std::shared_ptr<const Catalog> CatalogInUse();
  std::shared_ptr<const Catalog> RequireCatalog();
  // Runs `parse`, and adds to its error where the text came from.
  template <class Parse>
  auto Parsing(const std::string& path, Parse parse) const;
  Bytes FetchWhole(Connection& connection, const std::string& path, std::int64_t maxSize,
                   Caching caching) const;

  const std::string baseAddress;
  ContentCache cache;
  SilenceWatch silence;

  std::mutex updateMutex;
  std::mutex mutex;
  bool opened = false;
  std::shared_ptr<const Catalog> catalog;
};

}  // namespace slipway
