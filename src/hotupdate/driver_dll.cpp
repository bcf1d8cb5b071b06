#include "hotupdate/driver_dll.h"

#include "hotupdate/dll_decryptor.h"
#include "platform/content/content_system.h"
#include "platform/engine/build_settings.h"
#include "platform/engine/log.h"

namespace slipway {

std::map<std::string, Bytes> DriverDll::s_assetDatas;
std::shared_ptr<const LoadedModule> DriverDll::_hotUpdateAss;

void DriverDll::OnFirstFrame() {
  StartTask(DownLoadAssets([this] { StartGame(); }));
}

Task<> DriverDll::DownLoadAssets(DoneFunc onDownloadComplete) {
  std::vector<std::string> addresses = AOTMetaAssemblyFiles();
  addresses.insert(addresses.begin(), Build::Settings().gameModuleAddress);
  LogInfo(fmt::format("assets:{}", addresses.size()));

  for (const std::string& address : addresses) {
    const auto load = ContentSystem::Instance().LoadTextAsset(address);
    co_await load;
    // A failed load leaves no entry, which stops the launch when the entry is read.
    if (load.Succeeded()) s_assetDatas[address] = load.Result()->bytes;
  }
  CallIfSet(onDownloadComplete);
}

void DriverDll::StartGame() {
  LoadMetadataForAOTAssemblies();

  const BuildSettings& build = Build::Settings();
  const Bytes image =
      DllDecryptor::DecryptDllToBytes(ReadBytesFromStreamingAssets(build.gameModuleAddress));
  if (Digest::Of(image) != build.moduleDigest) {
    LogError(
        fmt::format("The game-code module {:?} was not loaded: its digest does not match the one "
                    "in the build settings.",
                    build.gameModuleAddress));
    return;
  }
  _hotUpdateAss = ModuleRuntime::Instance().LoadModule(image);
  CallIfSet(CompleteFunc);
}

void DriverDll::LoadMetadataForAOTAssemblies() {
  constexpr MetadataMode kMode = MetadataMode::SuperSet;
  for (const std::string& address : AOTMetaAssemblyFiles()) {
    // Whatever the result, the launch goes on.
    const MetadataResult result =
        ModuleRuntime::Instance().RegisterMetadata(ReadBytesFromStreamingAssets(address), kMode);
    LogInfo(fmt::format("LoadMetadataForAOTAssembly:{0}. mode:{1} ret:{2}", address, NameOf(kMode),
                        NameOf(result)));
  }
}

const Bytes& DriverDll::ReadBytesFromStreamingAssets(const std::string& dllName) {
  const auto found = s_assetDatas.find(dllName);
  if (found == s_assetDatas.end())
    throw NotFoundError("The module {:?} has not been fetched.", dllName);
  return found->second;
}

const std::vector<std::string>& DriverDll::AOTMetaAssemblyFiles() {
  return Build::Settings().metadataModuleAddresses;
}

}  // namespace slipway
