#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/service.h"

namespace slipway {

// Reads the files that are packed in the application package. Paths are relative to the package,
// with "/" between their names. Failures raise errors.
class PackedFiles : public Service<PackedFiles> {
 public:
  // Call it before the other two.
  virtual void Initialize() = 0;
  // Every file below `folder`, at any depth. Each path begins with `folder` and a separator.
  virtual std::vector<std::string> ListFiles(const std::string& folder) const = 0;
  virtual Bytes ReadAllBytes(const std::string& path) const = 0;
};

// For a package that is a plain folder.
class PackageFolder final : public PackedFiles {
 public:
  explicit PackageFolder(std::filesystem::path root) : root(std::move(root)) {}

  void Initialize() override;
  std::vector<std::string> ListFiles(const std::string& folder) const override;
  Bytes ReadAllBytes(const std::string& path) const override;

 private:
  std::filesystem::path root;
};

}  // namespace slipway
