#include "scene/singleton.h"

#include "support/engine_test.h"

namespace slipway::test {
namespace {

using SingletonTest = EngineTest;

// Brings the singleton `Other` back whenever it is destroyed itself.
template <int Self, int Other>
struct Reviver : Singleton<Reviver<Self, Other>> {
  void OnDestroy() override {
    Reviver<Other, Self>::Instance();
    PreferenceStore::Instance().SetInt(std::to_string(Self), 1);
  }
};

TEST_F(SingletonTest, ShutdownEndsAndSavesThoughSingletonsBringEachOtherBack) {
  Reviver<1, 2>::Instance();
  Reviver<3, 3>::Instance();
  engine->Shutdown();
  EXPECT_EQ(SavedPreferences(), R"({"1": 1, "2": 1, "3": 1})"_json);
  EXPECT_THAT(World::Instance().Roots(), IsEmpty());
}

}  // namespace
}  // namespace slipway::test
