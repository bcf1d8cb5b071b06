#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/sha256.h"

namespace slipway {

// The list of a publication's items. It never changes once it is made.
class Catalog {
 public:
  // What a catalogue may weigh, since nothing declares its size.
  static constexpr std::int64_t kMaxSize = std::int64_t{16} << 20;

  struct Item {
    std::string address;
    std::int64_t size = 0;
    Digest sha256;
  };

  // Raises an error that says what is wrong with `json`.
  explicit Catalog(ByteView json);
  Catalog(const Catalog&) = delete;

  // The id that `catalog.hash` holds. Raises an error for any other text.
  static Digest ParseId(std::string_view text);

  const Digest& Id() const { return id; }

  bool Lists(const std::string& address) const { return items.contains(address); }

  // Both raise NotFoundError. Of a label's items with equal bytes, only the first is listed.
  const Item& Find(const std::string& address) const;
  const std::vector<const Item*>& Dependencies(const std::string& label) const;

  // Whether `object` is one of the items or the catalogue itself.
  bool Names(const Digest& object) const { return object == id || sizes.contains(object); }

 private:
  Digest id;
  std::map<std::string, Item> items;
  std::map<std::string, std::vector<const Item*>> labels;
  std::map<Digest, std::int64_t> sizes;
};

}  // namespace slipway
