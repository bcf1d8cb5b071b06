/*
 * Serves package files from a plain folder, resolving each path against the root given at
 * construction.
 */
#include "platform/engine/packed_files.h"

#include <algorithm>

#include "platform/base/file.h"

namespace slipway {

void PackageFolder::Initialize() {
  if (!is_directory(root)) throw Error("The package {} is not a folder.", root.string());
}

std::vector<std::string> PackageFolder::ListFiles(const std::string& folder) const {
  std::vector<std::string> files;
  if (!exists(root / folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
    // Relative to the root, not to `folder`, so that ReadAllBytes accepts it: with root "pkg",
    // "pkg/a/b.txt" becomes "a/b.txt".
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root));
  }
  std::ranges::sort(files);
  return files;
}

Bytes PackageFolder::ReadAllBytes(const std::string& path) const { return ReadFile(root / path); }

}  // namespace slipway
