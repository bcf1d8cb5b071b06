#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/service.h"
#include "platform/content/content_handle.h"

namespace slipway {

struct TextAsset {
  std::string_view Text() const { return AsText(bytes); }

  Bytes bytes;
};

// Stands for a catalogue that is now in use.
struct ResourceLocator {
  std::string catalogId;
};

// Remote content by address and label. Main thread only. A failure never raises an error: the
// content system logs its cause, and the operation fails.
class ContentSystem : public Service<ContentSystem> {
 public:
  static constexpr int kDefaultScenePriority = 100;

  // The cache's folder, directly under the persistent data folder.
  static constexpr std::string_view kCacheFolderName = "content-cache";

  virtual ContentHandle<> Initialize() = 0;

  // Gives the ids of the published catalogues that are not in use yet.
  virtual ContentHandle<std::vector<std::string>> CheckForCatalogUpdates() = 0;
  virtual ContentHandle<std::vector<ResourceLocator>> UpdateCatalogs(
      std::vector<std::string> catalogIds) = 0;

  virtual ContentHandle<TextAsset> LoadTextAsset(std::string address) = 0;

  // Loads in single mode and activates on load: the scene replaces the open one as soon as it has
  // arrived. Its transfer goes ahead of those with a lower priority; others have priority 0.
  virtual ContentHandle<> LoadScene(std::string address, int priority) = 0;

  // The bytes of the label's items that are not cached yet.
  virtual ContentHandle<std::int64_t> GetDownloadSize(std::string label) = 0;
  virtual ContentHandle<> DownloadDependencies(std::string label) = 0;
};

}  // namespace slipway
