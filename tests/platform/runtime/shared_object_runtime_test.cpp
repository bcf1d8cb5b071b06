#include "platform/runtime/shared_object_runtime.h"

#include "support/test_module.h"

namespace slipway::test {
namespace {

class RuntimeTest : public EngineTest {
 protected:
  SharedObjectRuntime runtime;
  const std::string image = ModuleImage("entryless");
  const Lines badImages = {"", std::string(5000, 'x'), image.substr(0, 70), image.substr(0, 3000)};
};

TEST_F(RuntimeTest, MetadataIsCheckedButNeverRun) {
  const auto codeOf = [&](const std::string& bytes, int mode) {
    return static_cast<int>(
        runtime.RegisterMetadata(AsBytes(bytes), static_cast<MetadataMode>(mode)));
  };
  for (const auto& bad : badImages) EXPECT_EQ(codeOf(bad, 1), 1);
  EXPECT_EQ(codeOf(image, 2), 6);
  EXPECT_EQ(codeOf(image, 1), 0);
  EXPECT_EQ(codeOf(image, 0), 5);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(RuntimeTest, AnImageThatCannotBeLoadedRaisesAnErrorAndSpoilsNoOther) {
  const auto load = [&](std::string bytes) {
    return [this, bytes] { runtime.LoadModule(AsBytes(bytes)); };
  };
  for (const auto& bad : badImages) EXPECT_THAT(load(bad), Raises("not a whole"));

  std::string foreign = image;
  foreign[18] = 2;  // built for another processor
  EXPECT_THAT(load(foreign), Raises("cannot be loaded"));
  EXPECT_THAT(load(image), Raises("does not export SlipwayRegisterScenes"));

  load(ModuleImage("game"))();
  EXPECT_THAT(log.Take(), ElementsAre("entryless runs", "game runs"));
}

}  // namespace
}  // namespace slipway::test
