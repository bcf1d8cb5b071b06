/*
 * Gives tests temporary folders, disks that run full, and helpers for files and shell commands.
 * The disk classes change process or mount state in their constructors and undo it in their
 * destructors, so their scope sets how long the condition lasts.
 */
#include "support/scratch.h"

#include <csignal>
#include <cstdlib>
#include <random>
#include <utility>

#include <sched.h>
#include <sys/mount.h>

#include "platform/base/error.h"
#include "platform/base/file.h"

namespace slipway::test {

ScratchFolder::ScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "slipway-XXXXXX";
  // Replaces the X's in place, so the path is known only afterwards.
  if (!::mkdtemp(name.data())) throw Error("cannot create {}", name);
  path = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

FullDisk::FullDisk(rlim_t bytes) {
  // Passing the limit raises this signal, which would end the process; ignored, the write returns
  // an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit drops. Keeping the hard one lets the destructor raise it again without
  // privileges.
  const rlimit limit{bytes, before.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &before); }

PrivateDisk::PrivateDisk(std::filesystem::path folder, std::size_t bytes)
    : folder(std::move(folder)),
      mounted(::unshare(CLONE_NEWNS) == 0 &&
              ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
              ::mount("tmpfs", this->folder.c_str(), "tmpfs", 0,
                      fmt::format("size={}", bytes).c_str()) == 0) {}

PrivateDisk::~PrivateDisk() {
  // Detaching works even while files in it are still open.
  if (mounted) ::umount2(folder.c_str(), MNT_DETACH);
}

std::string ReadText(const std::filesystem::path& file) {
  return std::string(AsText(ReadFile(file)));
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  WriteFileAtomically(file, AsBytes(text), Durability::Relaxed);
}

Bytes Noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  // Sixteen equally likely values carry 4 bits in each 8-bit byte, hence the half.
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>('a' + random() % 16);
  return bytes;
}

void RunCommand(const std::filesystem::path& folder, const std::string& command) {
  if (std::system(fmt::format("cd '{}' && {}", folder.string(), command).c_str()) != 0) {
    throw Error("command failed: {}", command);
  }
}

}  // namespace slipway::test
