#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <sys/resource.h>

#include "platform/base/bytes.h"

// Files and commands for tests and benchmarks.

namespace slipway::test {

// A new empty folder that is removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(std::string_view name) const { return path / name; }

 private:
  std::filesystem::path path;
};

// While it lives, writes beyond `bytes` of any file fail as they do on a full disk.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes);
  FullDisk(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit before{};
};

// While it lives, an empty file system of `bytes` covers `folder`, for this thread and those that
// it starts later. False when the process may not mount one.
class PrivateDisk {
 public:
  PrivateDisk(std::filesystem::path folder, std::size_t bytes);
  PrivateDisk(const PrivateDisk&) = delete;
  ~PrivateDisk();

  explicit operator bool() const { return mounted; }

 private:
  std::filesystem::path folder;
  bool mounted;
};

std::string ReadText(const std::filesystem::path& file);
// Creates the file's folder when it is missing.
void WriteText(const std::filesystem::path& file, std::string_view text);

// Repeatable bytes that compress to about half.
Bytes Noise(std::size_t size, unsigned seed = 1);

// Runs a shell command in `folder`; raises an error when it fails.
void RunCommand(const std::filesystem::path& folder, const std::string& command);

}  // namespace slipway::test
