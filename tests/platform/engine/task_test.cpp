#include <thread>

#include "platform/engine/waits.h"
#include "support/probe.h"

namespace slipway::test {
namespace {

struct Host : Component {
  using Component::CallAfter;
  using Component::CancelCalls;
};

class TaskTest : public EngineTest {
 protected:
  Handle<Host> host = Spawn<Host>();
};

void NoteFrame(std::string_view what) { Note("{}@{}", what, GameTime::Instance().Frame()); }

Task<> EveryWait(const bool* flag) {
  NoteFrame("start");
  co_await NextFrame();
  NoteFrame("next");
  co_await EndOfFrame();
  NoteFrame("end");
  co_await EndOfFrame();
  NoteFrame("end");
  co_await Delay(1s);
  NoteFrame("delay");
  co_await Until([flag] { return *flag; });
  NoteFrame("until");
}

TEST_F(TaskTest, EachWaitResumesOnItsFrameInScaledTime) {
  bool flag = false;
  GameTime::Instance().scale = 2;
  Mailbox::Instance().Post([&] { host->StartTask(EveryWait(&flag)); });
  RunFrames(40);
  flag = true;
  RunFrames();
  EXPECT_THAT(log.Take(),
              ElementsAre("start@1", "next@2", "end@2", "end@3", "delay@19", "until@41"));
}

Task<int> Half(int number, bool wait) {
  if (wait) co_await NextFrame();
  if (number % 2) throw Error("{} is odd", number);
  co_return number / 2;
}

Task<> HalveRepeatedly() {
  for (int i = 0; i < 100'000; ++i) co_await Half(2, false);
  for (int number = 12;;) {
    number = co_await Half(number, true);
    Note("{}", number);
  }
}

TEST_F(TaskTest, AStepHandsItsResultOrItsErrorToItsCaller) {
  host->StartTask(HalveRepeatedly());
  RunFrames(5);
  EXPECT_THAT(log.Take(), ElementsAre("6", "3", "[exception] 3 is odd (on Host)"));
  EXPECT_FALSE(engine->HasPendingWork());
}

Task<> Await(Task<int>* task) {
  const int result = co_await *task;
  Note("{}", result);
}

TEST_F(TaskTest, ATaskRunsOnlyOnce) {
  const auto refused = HasSubstr("only once");
  Task<int> task = Half(2, true);
  host->StartTask(Await(&task));
  host->StartTask(Await(&task));  // while it waits
  RunFrames();
  host->StartTask(Await(&task));  // after its end
  const Task<int> taken = std::move(task);
  host->StartTask(Await(&task));
  EXPECT_THAT(log.Take(), ElementsAre(refused, "1", refused, refused));
}

// Uses its frame after `action`, so the sanitizer sees a frame that was freed while it ran.
Task<> Tick(
    std::string name, std::function<void()> action = [] {}) {
  const std::shared_ptr<void> farewell(nullptr, [&](void*) { Note("{} freed", name); });
  for (;;) {
    co_await NextFrame();
    action();
    Note("{}", name);
  }
}

TEST_F(TaskTest, ATaskMayDestroyItsOwnComponentAndStartOthers) {
  const auto other = Spawn<Host>();
  host->StartTask(Tick("a", [&] {
    other->StartTask(Tick("c"));
    host->Destroy();
  }));
  host->StartTask(Tick("b"));
  RunFrames(2);
  EXPECT_THAT(log.Take(), ElementsAre("a", "a freed", "b freed", "c"));
}

TEST_F(TaskTest, DeactivationEndsTasksForGoodButNotTimedCalls) {
  host->StartTask(Tick("a"));
  host->CallAfter("ring", 1s, [] { Note("ring"); });
  host->Owner().SetActive(false);
  EXPECT_THAT([&] { host->StartTask(Tick("b")); }, Raises("inactive"));
  host->Owner().SetActive(true);
  RunFor(1s);
  EXPECT_THAT(log.Take(), ElementsAre("a freed", "ring"));
}

TEST_F(TaskTest, TimedCallsAreCancelledByNameAndByDestruction) {
  host->CallAfter("a", 1s, [] { Note("a"); });
  host->CallAfter("a", 2s, [] { Note("a"); });
  host->CallAfter("b", 1s, [&] {
    host->Destroy();
    Note("b");
  });
  host->CallAfter("c", 2s, [] { Note("c"); });
  host->CancelCalls("a");
  RunFor(3s);
  EXPECT_THAT(log.Take(), ElementsAre("b"));
}

Task<> NoteCompletion(std::future<int> operation) {
  const int result = co_await Completion(std::move(operation));
  Note("got {}", result);
}

TEST_F(TaskTest, AnSdkOperationContinuesInlineOrOnTheMainThread) {
  std::promise<int> ready;
  ready.set_value(1);
  Scheduler::Instance().Start(NoteCompletion(ready.get_future()));
  EXPECT_THAT(log.Take(), ElementsAre("got 1"));

  std::promise<int> later;
  Scheduler::Instance().Start(NoteCompletion(later.get_future()));
  LoadScene([] {});
  RunFrames();
  std::thread([&] { later.set_value(2); }).join();
  EXPECT_THAT(log.Take(), IsEmpty());
  RunFrames();
  EXPECT_THAT(log.Take(), ElementsAre("got 2"));
}

}  // namespace
}  // namespace slipway::test
