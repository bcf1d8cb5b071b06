#include "platform/content/repository.h"

#include <utility>

namespace slipway {
namespace {

constexpr std::int64_t kMaxHashFileSize = 65;  // 64 digits and a line break

std::string PathOf(const Digest& object) { return "objects/" + object.Hex(); }

}  // namespace

Repository::Repository(std::string baseAddress, const std::filesystem::path& cacheFolder)
    : baseAddress(std::move(baseAddress)), cache(cacheFolder) {}

template <class Parse>
auto Repository::Parsing(const std::string& path, Parse parse) const {
  try {
    return parse();
  } catch (const Error& error) {
    throw Error("{} ({} at {})", error.what(), path, baseAddress);
  }
}

std::optional<Digest> Repository::CheckForUpdate(Connection& connection) {
  const Bytes text = FetchWhole(connection, "catalog.hash", kMaxHashFileSize, Caching::Forbidden);
  const Digest published = Parsing("catalog.hash", [&] { return Catalog::ParseId(AsText(text)); });
  const auto inUse = CatalogInUse();
  if (inUse && inUse->Id() == published) return {};
  return published;
}

void Repository::Update(Connection& connection, const Digest& catalogId) {
  Open();
  const std::lock_guard oneAtATime(updateMutex);
  const Bytes json = FetchWhole(connection, PathOf(catalogId), Catalog::kMaxSize, Caching::Allowed);
  auto updated = Parsing(PathOf(catalogId), [&] {
    if (Digest::Of(json) != catalogId) throw Error("the catalogue does not match its SHA-256");
    return std::make_shared<const Catalog>(json);
  });
  cache.Adopt(*updated, json);

  const std::lock_guard lock(mutex);
  catalog = std::move(updated);
}

std::vector<Catalog::Item> Repository::Missing(const std::string& label) {
  const auto inUse = RequireCatalog();
  std::vector<Catalog::Item> missing;
  for (const Catalog::Item* item : inUse->Dependencies(label)) {
    if (!cache.Has(*item)) missing.push_back(*item);
  }
  return missing;
}

void Repository::Download(Connection& connection, const Catalog::Item& item,
                          TransferProgress& progress, SilenceWatch::Time askedFor) {
  std::int64_t counted = 0;
  cache.Ensure(item, [&](const ByteSink& store) {
    if (silence.WasSilentAfter(askedFor))
      throw Error("the server has gone silent ({})", baseAddress);
    auto waitingSince = SilenceWatch::Now();
    try {
      connection.Fetch(baseAddress, PathOf(item.sha256), item.size, Caching::Allowed,
                       [&](ByteView bytes) {
                         waitingSince = silence.NoteBytes();
                         store(bytes);
                         counted += std::ssize(bytes);
                         progress.downloaded += std::ssize(bytes);
                       });
    } catch (const TimeoutError&) {
      silence.NoteTimeout(waitingSince);
      throw;
    }
  });
  progress.downloaded += item.size - counted;  // all of it, if another operation fetched it
}

bool Repository::IsCached(const std::string& address) {
  const std::lock_guard lock(mutex);
  return catalog && catalog->Lists(address) && cache.Has(catalog->Find(address));
}

Bytes Repository::Load(Connection& connection, const std::string& address,
                       TransferProgress& progress) {
  const Catalog::Item item = RequireCatalog()->Find(address);
  auto bytes = cache.Read(item);
  if (!bytes) {
    progress.total = item.size;
    Download(connection, item, progress, SilenceWatch::Now());
    bytes = cache.Read(item);
  }
  if (!bytes) throw Error("the downloaded copy could not be read back from the cache");
  return std::move(*bytes);
}

std::shared_ptr<const Catalog> Repository::CatalogInUse() {
  const std::lock_guard lock(mutex);
  if (!opened) catalog = cache.Open();
  opened = true;
  return catalog;
}

std::shared_ptr<const Catalog> Repository::RequireCatalog() {
  auto inUse = CatalogInUse();
  if (!inUse) throw NotFoundError("no catalogue has been downloaded yet");
  return inUse;
}

Bytes Repository::FetchWhole(Connection& connection, const std::string& path, std::int64_t maxSize,
                             Caching caching) const {
  Bytes body;
  connection.Fetch(baseAddress, path, maxSize, caching,
                   [&](ByteView bytes) { body.insert(body.end(), bytes.begin(), bytes.end()); });
  return body;
}

}  // namespace slipway
