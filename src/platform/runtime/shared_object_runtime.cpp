#include "platform/runtime/shared_object_runtime.h"

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <elf.h>
#include <sys/mman.h>

#include "platform/base/file.h"
#include "platform/runtime/game_module.h"

namespace slipway {
namespace {

bool Holds(ByteView image, std::uint64_t offset, std::uint64_t size) {
  return offset <= image.size() && size <= image.size() - offset;
}

template <class Record>
std::optional<Record> ReadAt(ByteView image, std::uint64_t offset) {
  if (!Holds(image, offset, sizeof(Record))) return {};
  Record record{};
  std::memcpy(&record, &image[offset], sizeof record);
  return record;
}

// The system's loader trusts an image's headers, and crashes on one that has been cut short.
bool IsWholeSharedObject(ByteView image) {
  const auto header = ReadAt<Elf64_Ehdr>(image, 0);
  if (!header || !AsText(image).starts_with(ELFMAG) || header->e_ident[EI_CLASS] != ELFCLASS64 ||
      header->e_type != ET_DYN || header->e_phentsize != sizeof(Elf64_Phdr) ||
      header->e_phnum == 0) {
    return false;
  }
  for (std::size_t i = 0; i < header->e_phnum; ++i) {
    const auto segment = ReadAt<Elf64_Phdr>(image, header->e_phoff + i * sizeof(Elf64_Phdr));
    if (!segment || !Holds(image, segment->p_offset, segment->p_filesz)) return false;
  }
  return true;
}

// The result is never closed: the module's code must outlast everything that it has made.
void* OpenFromMemory(ByteView image) {
  File file(::memfd_create("game-code module", MFD_CLOEXEC), "a file in memory");
  file.Write(image);
  void* module =
      ::dlopen(fmt::format("/proc/self/fd/{}", file.Descriptor()).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) throw Error("The game-code module cannot be loaded: {}", ::dlerror());

  // The loader knows a module by its path, so this descriptor must never come to name another.
  static std::vector<File> inUse;
  inUse.push_back(std::move(file));
  return module;
}

}  // namespace

MetadataResult SharedObjectRuntime::RegisterMetadata(ByteView image, MetadataMode mode) {
  if (mode != MetadataMode::Consistent && mode != MetadataMode::SuperSet)
    return MetadataResult::InvalidMode;
  if (!IsWholeSharedObject(image)) return MetadataResult::BadImage;
  return registered.insert(Digest::Of(image)).second ? MetadataResult::Ok
                                                     : MetadataResult::AlreadyLoaded;
}

std::shared_ptr<const LoadedModule> SharedObjectRuntime::LoadModule(ByteView image) {
  if (!IsWholeSharedObject(image))
    throw Error("The game-code module is not a whole 64-bit shared object.");
  void* entry = ::dlsym(OpenFromMemory(image), "SlipwayRegisterScenes");
  if (!entry) throw Error("The game-code module does not export SlipwayRegisterScenes.");
  reinterpret_cast<decltype(&SlipwayRegisterScenes)>(entry)(SceneRegistry::Instance());
  return std::make_shared<LoadedModule>();
}

}  // namespace slipway
