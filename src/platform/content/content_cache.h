#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "platform/content/catalog.h"

namespace slipway {

// The cache folder: `catalog.hash`, and `objects/` with files named by their SHA-256. Paths are
// made from parsed digests only. Any thread may call it; failures raise errors.
//
// Objects are not synced to disk. One that a power cut has spoilt is caught by its size or, when
// it is read, by its digest.
class ContentCache {
 public:
  explicit ContentCache(const std::filesystem::path& folder);

  // Creates the folder, clears half-written files and notes which objects are there. Gives the
  // cached catalogue, having dropped what that does not name, or null when it is missing or
  // damaged. Call it first.
  std::shared_ptr<const Catalog> Open();

  // Answers from memory.
  bool Has(const Catalog::Item& item) const;

  // The item's bytes, checked against its digest. A bad copy is discarded and gives nothing.
  // So does an unreadable one, but that stays until it is replaced, since the fault may pass.
  std::optional<Bytes> Read(const Catalog::Item& item);

  // Unless the item is cached, streams what `fetch` delivers to disk, and admits it if its size and
  // digest match. Waits for a thread that is already fetching the same bytes.
  void Ensure(const Catalog::Item& item, const std::function<void(const ByteSink&)>& fetch);

  // Durably makes `catalog` the cached one, then drops the objects that it does not name. On a
  // full disk it drops them first. One thread at a time.
  void Adopt(const Catalog& catalog, ByteView json);

 private:
  class Claim;

  std::filesystem::path PathOf(const Digest& object) const { return objectFolder / object.Hex(); }
  void WriteCatalog(const Catalog& catalog, ByteView json);
  void DropUnnamed(const Catalog& catalog);
  // Once the cache is open, these need the object's claim.
  std::optional<Bytes> ReadChecked(const Digest& object);
  void Discard(const Digest& object);
  void Note(const Digest& object, std::optional<std::int64_t> size);

  const std::filesystem::path objectFolder;
  const std::filesystem::path hashFile;
  std::optional<Digest> adopted;  // the catalogue that `hashFile` names

  mutable std::mutex mutex;
  std::condition_variable claimEnded;
  std::map<Digest, std::int64_t> sizes;  // of the objects on disk
  std::set<Digest> claimed;
};

}  // namespace slipway
