#include "launcher/cache_copy_manager.h"

#include "platform/base/file.h"
#include "platform/content/content_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/packed_files.h"

namespace slipway {

void CacheCopyManager::InitCacheCopy() {
  if (is_directory(Engine::Instance().DataFolder() / ContentSystem::kCacheFolderName)) return;
  PackedFiles::Instance().Initialize();
  CopyStreamingAssetsToPersistent();
}

void CacheCopyManager::CopyStreamingAssetsToPersistent() {
  LogInfo("CopyStreamingAssetsToPersistent");
  const std::string source = "CacheCopy/Android";
  const PackedFiles& package = PackedFiles::Instance();
  for (const std::string& file : package.ListFiles(source)) {
    const auto destination = Engine::Instance().DataFolder() / file.substr(source.size() + 1);
    create_directories(destination.parent_path());
    WriteFileAtomically(destination, package.ReadAllBytes(file), Durability::Relaxed);
  }
  LogInfo("CacheCopy 目录已复制到 persistentDataPath");
}

}  // namespace slipway
