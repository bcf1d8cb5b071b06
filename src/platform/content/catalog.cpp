/*
 * Turns the JSON of a catalogue into tables by address, label and digest, and refuses the whole
 * text at the first fault. The id is the digest of the raw bytes, so even a change of spacing
 * makes another catalogue. The label lists point into the map of items, whose nodes stay in place
 * as it grows. The lookups afterwards only read these tables.
 */
#include "platform/content/catalog.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/base/error.h"

namespace slipway {
namespace {

using Json = nlohmann::json;

// Small enough that the sizes of all the items that fit in a catalogue add up within 64 bits.
constexpr std::uint64_t kMaxItemSize = std::uint64_t{1} << 40;

// Parsed, each costs some hundred bytes. A full catalogue of real items has a third as many.
constexpr std::ptrdiff_t kMaxBrackets = 1 << 20;

const Json& Member(const Json& object, const char* name, Json::value_t type,
                   std::string_view wanted) {
  // On a value that is not an object, find gives end(), so a root or an entry of another type ends
  // in this error too.
  const auto found = object.find(name);
  if (found == object.end() || found->type() != type) {
    throw Error("the catalogue has a \"{}\" that is missing or not {}", name, wanted);
  }
  return *found;
}

Catalog::Item ReadItem(const Json& entry) {
  const auto address = Member(entry, "address", Json::value_t::string, "a text").get<std::string>();
  // The parser keeps only whole numbers without a minus sign as unsigned, so -1 and 1.5 are
  // refused.
  const auto size = Member(entry, "size", Json::value_t::number_unsigned, "a count of bytes")
                        .get<std::uint64_t>();
  const auto sha256 =
      Digest::FromHex(Member(entry, "sha256", Json::value_t::string, "a text").get<std::string>());
  if (size > kMaxItemSize) throw Error("the catalogue's \"size\" of {:?} is too large", address);
  if (!sha256) throw Error("the catalogue's \"sha256\" of {:?} is not 64 hex digits", address);
  return {address, static_cast<std::int64_t>(size), *sha256};
}

}  // namespace

Catalog::Catalog(ByteView json) : id(Digest::Of(json)) {
  // Counted before parsing, which is what takes the memory. Brackets inside strings count too, so
  // the figure can only be too high.
  if (std::ranges::count(json, '[') + std::ranges::count(json, '{') > kMaxBrackets) {
    throw Error("the catalogue has too many lists and objects");
  }
  const Json root = Json::parse(AsText(json), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) throw Error("the catalogue is not JSON");

  for (const Json& entry : Member(root, "items", Json::value_t::array, "a list")) {
    const Item item = ReadItem(entry);
    const auto [listed, isNew] = items.emplace(item.address, item);
    if (!isNew) throw Error("the catalogue lists {:?} twice", item.address);
    // emplace keeps an existing entry and gives it back, so equal digests with sizes 5 and 6 fail,
    // while equal sizes share one entry.
    if (sizes.emplace(item.sha256, item.size).first->second != item.size) {
      throw Error("the catalogue gives the bytes of {:?} two sizes", item.address);
    }
    for (const Json& label : Member(entry, "labels", Json::value_t::array, "a list")) {
      if (!label.is_string())
        throw Error("a label of {:?} in the catalogue is not a text", item.address);
      labels[label.get<std::string>()].push_back(&listed->second);
    }
  }

  for (auto& [label, dependencies] : labels) {
    std::set<Digest> seen;
    // insert gives false for a digest seen before, so items with digests A, B, A become A, B.
    std::erase_if(dependencies,
                  [&](const Item* item) { return !seen.insert(item->sha256).second; });
  }
}

Digest Catalog::ParseId(std::string_view text) {
  // Takes off one newline at most; a second would leave 65 characters, which fail.
  if (text.ends_with('\n')) text.remove_suffix(1);
  const auto parsed = Digest::FromHex(text);
  if (!parsed) throw Error("the catalogue's hash is not 64 hex digits");
  return *parsed;
}

const Catalog::Item& Catalog::Find(const std::string& address) const {
  const auto found = items.find(address);
  if (found == items.end()) throw NotFoundError("the catalogue has no such address");
  return found->second;
}

const std::vector<const Catalog::Item*>& Catalog::Dependencies(const std::string& label) const {
  const auto found = labels.find(label);
  if (found == labels.end()) throw NotFoundError("the catalogue has no such label");
  return found->second;
}

}  // namespace slipway
