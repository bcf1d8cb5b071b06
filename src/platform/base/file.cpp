#include "platform/base/file.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace slipway {
namespace {

constexpr std::string_view kDraftMark = ".partial-";

[[noreturn]] void RaiseSystemError(std::string_view action, const std::filesystem::path& path) {
  const int cause = errno;
  const std::string text = fmt::format("cannot {} {}: {}", action, path.string(),
                                       std::generic_category().message(cause));
  if (cause == ENOSPC || cause == EDQUOT) throw NoSpaceError("{}", text);
  throw Error("{}", text);
}

File OpenForReading(const std::filesystem::path& path) {
  return {::open(path.c_str(), O_RDONLY | O_CLOEXEC), path};
}

}  // namespace

File::File(int descriptor, std::filesystem::path path)
    : descriptor(descriptor), path(std::move(path)) {
  if (descriptor < 0) RaiseSystemError("open", this->path);
}

File::File(File&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), path(std::move(other.path)) {}

File::~File() {
  if (descriptor >= 0) ::close(descriptor);
}

Bytes File::ReadAll() {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) RaiseSystemError("read", path);

  // One byte more than expected, so that the usual file is read without growing the buffer.
  Bytes bytes(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t filled = 0;
  while (const auto count = ::read(descriptor, &bytes[filled], bytes.size() - filled)) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) RaiseSystemError("read", path);
    filled += count;
    if (filled == bytes.size()) bytes.resize(filled * 2);
  }
  bytes.resize(filled);
  return bytes;
}

void File::Write(ByteView bytes) {
  while (!bytes.empty()) {
    const auto count = ::write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) RaiseSystemError("write", path);
    bytes = bytes.subspan(count);
  }
}

void File::Sync() {
  if (::fsync(descriptor) != 0) RaiseSystemError("sync", path);
}

void File::Close() {
  if (::close(std::exchange(descriptor, -1)) != 0 && errno != EINTR) {
    RaiseSystemError("write", path);
  }
}

AtomicFile::AtomicFile(std::filesystem::path destination)
    : destination(std::move(destination)),
      draft(fmt::format("{}{}XXXXXX", this->destination.string(), kDraftMark)),
      file(::mkostemp(draft.data(), O_CLOEXEC), this->destination) {}

AtomicFile::~AtomicFile() {
  if (!draft.empty()) ::unlink(draft.c_str());
}

void AtomicFile::Commit(Durability durability) {
  if (durability == Durability::Synced) file.Sync();
  file.Close();
  if (::rename(draft.c_str(), destination.c_str()) != 0) RaiseSystemError("replace", destination);
  draft.clear();
  if (durability == Durability::Synced) {
    OpenForReading(std::filesystem::absolute(destination).parent_path()).Sync();
  }
}

bool AtomicFile::IsLeftover(const std::filesystem::path& path) {
  return path.extension().native().starts_with(kDraftMark);
}

Bytes ReadFile(const std::filesystem::path& path) { return OpenForReading(path).ReadAll(); }

void WriteFileAtomically(const std::filesystem::path& path, ByteView bytes, Durability durability) {
  AtomicFile file(path);
  file.Write(bytes);
  file.Commit(durability);
}

}  // namespace slipway
