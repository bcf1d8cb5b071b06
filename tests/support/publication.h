#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/sha256.h"
#include "support/scratch.h"

namespace slipway::test {

// Where the object with these bytes lies, below a published folder or a cache.
inline std::string ObjectPath(std::string_view bytes) {
  return "objects/" + Digest::Of(AsBytes(bytes)).Hex();
}

// Writes a published content folder.
class Publication {
 public:
  explicit Publication(std::filesystem::path folder) : folder(std::move(folder)) {}

  Publication& Add(const std::string& address, std::string_view bytes,
                   const std::vector<std::string>& labels = {}) {
    WriteText(folder / ObjectPath(bytes), bytes);
    items.push_back({{"address", address},
                     {"labels", labels},
                     {"size", bytes.size()},
                     {"sha256", Digest::Of(AsBytes(bytes)).Hex()}});
    return *this;
  }

  // Both give the catalogue's text.
  std::string Publish() const { return PublishAs(nlohmann::json{{"items", items}}.dump()); }
  std::string PublishAs(const std::string& catalog) const {
    WriteText(folder / ObjectPath(catalog), catalog);
    WriteText(folder / "catalog.hash", Digest::Of(AsBytes(catalog)).Hex() + "\n");
    return catalog;
  }

 private:
  std::filesystem::path folder;
  nlohmann::json items = nlohmann::json::array();
};

}  // namespace slipway::test
