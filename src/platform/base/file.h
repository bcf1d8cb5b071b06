#pragma once

#include <filesystem>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/error.h"

// Files, safe to use from any thread. Every failure raises an error that names the path and the
// cause.

namespace slipway {

// The disk, or the user's share of it, is full.
class NoSpaceError : public Error {
 public:
  using Error::Error;
};

// An open file descriptor.
class File {
 public:
  // Takes over the result of a call such as open(); raises that call's error when it failed.
  File(int descriptor, std::filesystem::path path);
  File(File&& other) noexcept;
  ~File();

  int Descriptor() const { return descriptor; }
  Bytes ReadAll();
  void Write(ByteView bytes);
  void Sync();
  // Closes the file now, to learn of a write that the file system has put off and then failed.
  void Close();

 private:
  int descriptor;
  std::filesystem::path path;
};

enum class Durability {
  Relaxed,  // survives the death of the process
  Synced,   // survives a power cut too
};

// A file that appears under its name whole or not at all. Dropped before `Commit`, it leaves
// whatever had that name as it was. Only its owner may read it.
class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path destination);
  ~AtomicFile();

  void Write(ByteView bytes) { file.Write(bytes); }
  void Commit(Durability durability);

  // Whether `path` is what an AtomicFile leaves behind when its process is killed.
  static bool IsLeftover(const std::filesystem::path& path);

 private:
  std::filesystem::path destination;
  std::string draft;
  File file;
};

Bytes ReadFile(const std::filesystem::path& path);
void WriteFileAtomically(const std::filesystem::path& path, ByteView bytes, Durability durability);

}  // namespace slipway
