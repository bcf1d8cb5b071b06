#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "support/scratch.h"

namespace slipway::test {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Lines = std::vector<std::string>;

// Records the log. Tests and scripted services add their own notes, so that one list shows the
// order of everything. Info lines are bare; the others read "[error] ...".
class RecordedLog : public LogOutput {
 public:
  ~RecordedLog() override;

  void Write(LogLevel level, std::string_view text, const SceneObject* context) override;

  // Everything, or only the warnings and errors, since the last take of either kind. A problem that
  // a test never takes fails that test.
  Lines Take();
  Lines TakeProblems();

 private:
  Lines lines;
  Lines problems;
};

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
  LogInfo(fmt::format(format, std::forward<Args>(args)...));
}

class ScriptedDevice : public Device {
 public:
  std::string Model() const override { return "Model 7"; }
  std::string Name() const override { return "Kim's phone"; }
  std::string OperatingSystem() const override { return "TestOS 14"; }
  void OpenWebAddress(const std::string& address) override { Note("open {}", address); }
};

// A running engine on an empty data folder.
class EngineTest : public testing::Test {
 protected:
  // A power of two, so that sums of frame times are exact.
  static constexpr Seconds kFrameTime{1.0 / 32};

  void RunFrames(int count = 1);
  void RunFor(Seconds time) { RunFrames(static_cast<int>(time / kFrameTime)); }

  // Ends the engine and starts another on the same data folder.
  void Restart();

  // What the preference file holds at this moment.
  nlohmann::json SavedPreferences() const;

  // A component on a new object of its own.
  template <class T, class... Args>
  static Handle<T> Spawn(Args&&... args) {
    return SceneObject::Create(TypeName(typeid(T)))->AddComponent<T>(std::forward<Args>(args)...);
  }

  static void LoadScene(const SceneBuilder& build) { World::Instance().LoadScene("Test", build); }

  ScratchFolder data;
  RecordedLog log;
  ScriptedDevice device;
  std::optional<Engine> engine{std::in_place, data.Path()};
};

// Names each case of a table by its `name` field.
inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// Matches a callable that raises an E whose message contains `text`.
template <class E = Error>
auto Raises(const std::string& text) {
  return testing::ThrowsMessage<E>(HasSubstr(text));
}

}  // namespace slipway::test
