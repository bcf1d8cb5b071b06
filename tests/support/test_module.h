#pragma once

#include <fmt/format.h>

#include "support/scratch.h"
#include "support/scripted_content.h"
#include "support/test_build.h"

namespace slipway::test {

// The image of one of the shared objects built from tests/modules/.
inline std::string ModuleImage(const std::string& name) {
  return ReadText(std::filesystem::path(TEST_MODULE_FOLDER) / (name + ".so"));
}

// Encrypts with the openssl command, as a publisher would.
inline std::string Encrypted(std::string_view plain,
                             const BuildSettings& settings = TestBuildSettings()) {
  const ScratchFolder folder;
  WriteText(folder / "plain", plain);
  RunCommand(folder.Path(),
             fmt::format("openssl enc -aes-128-cbc -K {:02x} -iv {:02x} -in plain -out secret",
                         fmt::join(AsBytes(settings.moduleKey), ""),
                         fmt::join(AsBytes(settings.moduleIv), "")));
  return ReadText(folder / "secret");
}

// Puts the four modules into `content`, and gives the build settings that go with them.
inline BuildSettings PublishModules(ScriptedContent& content, const std::string& game = "game") {
  BuildSettings settings = TestBuildSettings();
  settings.moduleDigest = Digest::Of(AsBytes(ModuleImage(game)));
  content.assets["game"] = Encrypted(ModuleImage(game));
  for (const auto& address : settings.metadataModuleAddresses) {
    content.assets[address] = ModuleImage("entryless") + address;  // three different images
  }
  return settings;
}

}  // namespace slipway::test
