/*
 * Backs the engine fixture: it collects log lines in order, steps frames of a fixed length and
 * restarts the engine on the folder it had.
 */
#include "support/engine_test.h"

#include <utility>

namespace slipway::test {

RecordedLog::~RecordedLog() { EXPECT_THAT(problems, IsEmpty()) << "unexpected in the log"; }

void RecordedLog::Write(LogLevel level, std::string_view text, const SceneObject* context) {
  if (level == LogLevel::Info) {
    lines.emplace_back(text);
  } else {
    // A problem enters both lists, so each take clears the other list too, and the destructor
    // reports whatever is left.
    problems.push_back(lines.emplace_back(FormatLogLine(level, text, context)));
  }
}

Lines RecordedLog::Take() {
  problems.clear();
  return std::exchange(lines, {});
}

Lines RecordedLog::TakeProblems() {
  lines.clear();
  return std::exchange(problems, {});
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->RunFrame(kFrameTime);
}

void EngineTest::Restart() {
  engine.reset();
  engine.emplace(data.Path());
}

nlohmann::json EngineTest::SavedPreferences() const {
  const auto file = data / "preferences.json";
  // Before anything is saved there is no file, which reads as an empty object.
  return exists(file) ? nlohmann::json::parse(ReadText(file)) : nlohmann::json::object();
}

}  // namespace slipway::test
