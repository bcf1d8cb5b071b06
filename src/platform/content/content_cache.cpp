/*
 * Keeps objects on disk under their digests, beside a table in memory of their sizes. A Claim
 * gives one thread at a time the use of an object through slow disk and network work, while the
 * mutex is held only for short looks at the tables. Open fills the table and loads the cached
 * catalogue, Ensure adds objects, Read checks them, and Adopt switches catalogues and drops what
 * the new one does not name.
 */
#include "platform/content/content_cache.h"

#include <utility>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/file.h"

namespace slipway {

namespace fs = std::filesystem;

// While it lives, no other thread reads, fetches or discards that object.
class ContentCache::Claim {
 public:
  Claim(ContentCache& cache, const Digest& object) : cache(cache), object(object) {
    std::unique_lock lock(cache.mutex);
    // insert both tests and takes the claim: it gives false while another thread holds the digest,
    // and the wait goes on.
    cache.claimEnded.wait(lock, [&] { return cache.claimed.insert(object).second; });
  }
  Claim(const Claim&) = delete;
  ~Claim() {
    const std::lock_guard lock(cache.mutex);
    cache.claimed.erase(object);
    // Waiters for different digests share this condition, so waking just one could wake the wrong
    // one.
    cache.claimEnded.notify_all();
  }

 private:
  ContentCache& cache;
  const Digest object;
};

ContentCache::ContentCache(const fs::path& folder)
    : objectFolder(folder / "objects"), hashFile(folder / "catalog.hash") {}

std::shared_ptr<const Catalog> ContentCache::Open() {
  fs::create_directories(objectFolder);
  for (const auto& entry : fs::recursive_directory_iterator(hashFile.parent_path())) {
    std::error_code failure;
    if (AtomicFile::IsLeftover(entry)) {
      fs::remove(entry, failure);
    } else if (const auto object = Digest::FromHex(entry.path().filename().native())) {
      // Only the size is noted here; the contents are not hashed until the object is read.
      const auto size = static_cast<std::int64_t>(entry.file_size(failure));
      if (!failure) Note(*object, size);
    }
  }

  try {
    const auto json = ReadChecked(Catalog::ParseId(AsText(ReadFile(hashFile))));
    if (!json) return nullptr;
    auto catalog = std::make_shared<Catalog>(*json);
    adopted = catalog->Id();
    DropUnnamed(*catalog);  // what a kill has kept Adopt from dropping
    return catalog;
  } catch (const Error&) {
    return nullptr;
  }
}

bool ContentCache::Has(const Catalog::Item& item) const {
  const std::lock_guard lock(mutex);
  const auto found = sizes.find(item.sha256);
  // A copy of another size counts as absent, so that Ensure fetches it again.
  return found != sizes.end() && found->second == item.size;
}

std::optional<Bytes> ContentCache::Read(const Catalog::Item& item) {
  const Claim claim(*this, item.sha256);
  return ReadChecked(item.sha256);
}

std::optional<Bytes> ContentCache::ReadChecked(const Digest& object) {
  try {
    Bytes bytes = ReadFile(PathOf(object));
    if (Digest::Of(bytes) == object) {
      // Lists the object again if an earlier failed read had taken it off the table.
      Note(object, std::ssize(bytes));
      return bytes;
    }
    Discard(object);
  } catch (const Error&) {
    // Forgets the object but leaves the file, so Has says no and the next Ensure replaces it.
    Note(object, std::nullopt);
  }
  return {};
}

void ContentCache::Ensure(const Catalog::Item& item,
                          const std::function<void(const ByteSink&)>& fetch) {
  const Claim claim(*this, item.sha256);
  // Asked only once the claim is held, so a thread that waited for another's fetch finds the
  // object and does not fetch it twice.
  if (Has(item)) return;

  AtomicFile file(PathOf(item.sha256));
  Sha256 hash;
  std::int64_t size = 0;
  // Hashes and counts each piece as it is written, so the whole body need not be in memory.
  fetch([&](ByteView bytes) {
    hash.Add(bytes);
    file.Write(bytes);
    size += std::ssize(bytes);
  });
  if (size != item.size) throw Error("{} bytes arrived of the {} declared", size, item.size);
  if (hash.Finish() != item.sha256)
    throw Error("the bytes that arrived do not match their SHA-256");
  // Comes after both checks: if 900 bytes arrive of 1000, the throw above skips the commit and the
  // note.
  file.Commit(Durability::Relaxed);
  Note(item.sha256, size);
}

void ContentCache::Adopt(const Catalog& catalog, ByteView json) {
  try {
    WriteCatalog(catalog, json);
  } catch (const NoSpaceError&) {
    // `adopted` still names the old catalogue here, so that one is spared until the second attempt
    // has succeeded.
    DropUnnamed(catalog);
    WriteCatalog(catalog, json);
  }
  // By now `adopted` is the new catalogue, so the old one is dropped too unless the new one names
  // it.
  DropUnnamed(catalog);
}

void ContentCache::WriteCatalog(const Catalog& catalog, ByteView json) {
  // In this order, a kill at any moment leaves the old catalogue or the new one.
  WriteFileAtomically(PathOf(catalog.Id()), json, Durability::Synced);
  WriteFileAtomically(hashFile, AsBytes(catalog.Id().Hex() + '\n'), Durability::Synced);
  Note(catalog.Id(), std::ssize(json));
  adopted = catalog.Id();
}

// Spares the adopted catalogue itself, without which the cache would be of no use offline.
void ContentCache::DropUnnamed(const Catalog& catalog) {
  std::vector<Digest> unnamed;
  {
    // The lock ends before the loop below, because Claim and Note take the same mutex, and Note
    // erases from the map that is being walked here.
    const std::lock_guard lock(mutex);
    for (const auto& [object, size] : sizes) {
      if (!catalog.Names(object) && object != adopted) unnamed.push_back(object);
    }
  }
  for (const Digest& object : unnamed) {
    const Claim claim(*this, object);
    Discard(object);
  }
}

void ContentCache::Discard(const Digest& object) {
  std::error_code ignored;  // a file that stays is replaced when it is next fetched
  fs::remove(PathOf(object), ignored);
  Note(object, std::nullopt);
}

// Records the object's size on disk, or that there is no usable copy.
void ContentCache::Note(const Digest& object, std::optional<std::int64_t> size) {
  const std::lock_guard lock(mutex);
  if (size) {
    sizes[object] = *size;
  } else {
    sizes.erase(object);
  }
}

}  // namespace slipway
