#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/callbacks.h"
#include "platform/engine/component.h"
#include "platform/runtime/module_runtime.h"

namespace slipway {

// Brings the game's code into the process: fetches the game-code module and the three metadata
// modules, registers the metadata, then decrypts, checks and loads the game-code module.
//
// A module that is missing, undecryptable or not the build's own stops it, with the cause in the
// log and no call of `CompleteFunc`.
class DriverDll : public Component {
 public:
  // Called once the game-code module is loaded. Set it right after adding the component.
  DoneFunc CompleteFunc;

  // The bytes fetched from the content address `dllName`, as they came: the game-code module's are
  // still encrypted. Despite its name it reads no packed file. Raises NotFoundError.
  static const Bytes& ReadBytesFromStreamingAssets(const std::string& dllName);

 private:
  void OnFirstFrame() override;

  static Task<> DownLoadAssets(DoneFunc onDownloadComplete);
  void StartGame();
  static void LoadMetadataForAOTAssemblies();
  static const std::vector<std::string>& AOTMetaAssemblyFiles();

  static std::map<std::string, Bytes> s_assetDatas;
  static std::shared_ptr<const LoadedModule> _hotUpdateAss;
};

}  // namespace slipway
