#include "platform/content/content_cache.h"

#include <utility>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/file.h"

namespace slipway {

namespace fs = std::filesystem;

ContentCache::ContentCache(const fs::path& folder)
    : objectFolder(folder / "objects"), hashFile(folder / "catalog.hash") {}

std::shared_ptr<const Catalog> ContentCache::Open() {
  fs::create_directories(objectFolder);
  for (const auto& entry : fs::recursive_directory_iterator(hashFile.parent_path())) {
    std::error_code failure;
    if (AtomicFile::IsLeftover(entry)) {
      fs::remove(entry, failure);
    } else if (const auto object = Digest::FromHex(entry.path().filename().native())) {
      const auto size = static_cast<std::int64_t>(entry.file_size(failure));
      const std::lock_guard lock(mutex);
      if (!failure) sizes[*object] = size;
    }
  }

  try {
    const auto json = ReadChecked(Catalog::ParseId(AsText(ReadFile(hashFile))));
    return json ? std::make_shared<Catalog>(*json) : nullptr;
  } catch (const Error&) {
    return nullptr;
  }
}

bool ContentCache::Has(const Catalog::Item& item) const {
  const std::lock_guard lock(mutex);
  return HasLocked(item);
}

bool ContentCache::HasLocked(const Catalog::Item& item) const {
  const auto found = sizes.find(item.sha256);
  return found != sizes.end() && found->second == item.size;
}

std::optional<Bytes> ContentCache::Read(const Catalog::Item& item) {
  return Has(item) ? ReadChecked(item.sha256) : std::nullopt;
}

std::optional<Bytes> ContentCache::ReadChecked(const Digest& object) {
  try {
    Bytes bytes = ReadFile(PathOf(object));
    if (Digest::Of(bytes) == object) return bytes;
  } catch (const Error&) {
    // An unreadable copy is as bad as an altered one.
  }
  Discard(object);
  return {};
}

void ContentCache::Ensure(const Catalog::Item& item,
                          const std::function<void(const ByteSink&)>& fetch) {
  std::unique_lock lock(mutex);
  fetchEnded.wait(lock, [&] { return !beingFetched.contains(item.sha256); });
  if (HasLocked(item)) return;
  beingFetched.insert(item.sha256);
  lock.unlock();

  std::exception_ptr failure;
  try {
    Store(item, fetch);
  } catch (...) {
    failure = std::current_exception();
  }

  lock.lock();
  beingFetched.erase(item.sha256);
  fetchEnded.notify_all();
  if (failure) std::rethrow_exception(failure);
  sizes[item.sha256] = item.size;
}

void ContentCache::Store(const Catalog::Item& item,
                         const std::function<void(const ByteSink&)>& fetch) {
  AtomicFile file(PathOf(item.sha256));
  Sha256 hash;
  std::int64_t size = 0;
  fetch([&](ByteView bytes) {
    hash.Add(bytes);
    file.Write(bytes);
    size += std::ssize(bytes);
  });
  if (size != item.size) throw Error("{} bytes arrived of the {} declared", size, item.size);
  if (hash.Finish() != item.sha256)
    throw Error("the bytes that arrived do not match their SHA-256");
  file.Commit(Durability::Relaxed);
}

void ContentCache::Adopt(const Catalog& catalog, ByteView json) {
  // In this order, a kill at any moment leaves the old catalogue or the new one.
  WriteFileAtomically(PathOf(catalog.Id()), json, Durability::Synced);
  WriteFileAtomically(hashFile, AsBytes(catalog.Id().Hex() + '\n'), Durability::Synced);

  std::vector<Digest> unnamed;
  {
    const std::lock_guard lock(mutex);
    sizes[catalog.Id()] = std::ssize(json);
    for (const auto& [object, size] : sizes) {
      if (!catalog.Names(object)) unnamed.push_back(object);
    }
  }
  for (const Digest& object : unnamed) Discard(object);
}

void ContentCache::Discard(const Digest& object) {
  const std::lock_guard lock(mutex);
  // Another thread may have found the same bad copy, and be putting a good one in its place.
  if (beingFetched.contains(object)) return;
  std::error_code ignored;  // a file that stays is replaced when it is next fetched
  fs::remove(PathOf(object), ignored);
  sizes.erase(object);
}

}  // namespace slipway
