#pragma once

namespace slipway {

// Seeds the content cache from the application package, so that what the package carries need not
// be downloaded.
class CacheCopyManager {
 public:
  CacheCopyManager() = delete;

  // Copies the packed cache into the data folder, unless a cache is there already. A failure raises
  // an error and leaves the files copied so far, each whole; the content system fetches the rest.
  static void InitCacheCopy();

 private:
  static void CopyStreamingAssetsToPersistent();
};

}  // namespace slipway
