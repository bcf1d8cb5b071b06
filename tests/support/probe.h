/*
 * Turns a component's callbacks into log lines whose order a test can compare, and lets the test
 * act from inside them.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/engine/component.h"
#include "support/engine_test.h"

namespace slipway::test {

// Notes each of its callbacks as "name.callback", then runs the action given for it.
class Probe : public Component {
 public:
  using Actions = std::map<std::string, std::function<void(Probe&)>>;

  explicit Probe(std::string name, Actions actions = {})
      : name(std::move(name)), actions(std::move(actions)) {}

  using Component::CallAfter;
  using Component::CancelCalls;

 private:
  void OnCreate() override { Run("create"); }
  void OnEnable() override { Run("enable"); }
  void OnFirstFrame() override { Run("first"); }
  void OnFrame() override { Run("frame"); }
  void OnLateFrame() override { Run("late"); }
  void OnDestroy() override { Run("destroy"); }

  void Run(const std::string& callback) {
    // The note comes first, so lines caused by the action follow it. Action keys are the names
    // passed above, such as "first" or "late"; an action under another key never runs.
    Note("{}.{}", name, callback);
    if (actions.contains(callback)) actions.at(callback)(*this);
  }

  std::string name;
  Actions actions;
};

}  // namespace slipway::test
