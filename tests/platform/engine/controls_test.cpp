#include "platform/engine/controls.h"

#include <cmath>

#include "support/engine_test.h"

namespace slipway::test {
namespace {

using ControlsTest = EngineTest;

TEST_F(ControlsTest, ListenersMayComeGoAndFailInsideAnEvent) {
  const auto button = Spawn<Button>();
  const auto label = Spawn<Label>();
  Subscription first;
  Subscription second;
  first = button->Clicked().Subscribe([&, name = std::string(40, 'a')] {
    first.Unsubscribe();
    second.Unsubscribe();
    label->Destroy();
    button->Clicked().Subscribe([] { Note("added"); });
    throw Error("{}", name.size());
  });
  second = button->Clicked().Subscribe([] { Note("removed"); });
  button->Clicked().Subscribe(WhilePresent(label, [](Label&) { Note("destroyed"); }));
  button->Clicked().Subscribe([] { Note("kept"); });

  button->Click();
  EXPECT_THAT(log.Take(), ElementsAre("[exception] 40", "kept"));
  RunFrames();
  button->Click();
  EXPECT_THAT(log.Take(), ElementsAre("kept", "added"));
}

TEST_F(ControlsTest, ARemovedListenersDestructorMaySubscribe) {
  EventSource<> event;
  const auto subscribeMany = [&] {
    for (int i = 0; i < 100; ++i) event.Subscribe([] { Note("heard"); });
  };
  std::shared_ptr<void> farewell(nullptr, [&](void*) { subscribeMany(); });
  Subscription removed = event.Subscribe([farewell = std::move(farewell)] {});
  event.Subscribe([] {});
  removed.Unsubscribe();
  subscribeMany();
  event.Raise();
  EXPECT_EQ(log.Take().size(), 200);
}

TEST_F(ControlsTest, HiddenAndLockedControlsIgnoreThePlayer) {
  const auto toggle = Spawn<Toggle>();
  toggle->interactable = false;
  toggle->Flip();
  EXPECT_FALSE(toggle->isOn);
  toggle->interactable = true;
  toggle->Owner().SetActive(false);
  toggle->Flip();
  EXPECT_FALSE(toggle->isOn);
}

TEST_F(ControlsTest, ASliderClampsRoundsAndReportsOnlyThePlayersChanges) {
  const auto slider = Spawn<Slider>();
  slider->ValueChanged().Subscribe([](float value) { Note("{}", value); });
  slider->SetRange(0, 100);
  slider->SetWholeNumbers(true);
  slider->SetValue(NAN);
  EXPECT_EQ(slider->Value(), 0);
  slider->SetValue(50);
  for (const float value : {72.6F, 73.2F, 250.F, -1.F}) slider->Drag(value);
  EXPECT_THAT(log.Take(), ElementsAre("73", "100", "0"));
}

TEST_F(ControlsTest, ADropdownReportsEveryPickAndBearsAnySelection) {
  const auto dropdown = Spawn<RichDropdown>();
  dropdown->options = {"a", "b"};
  dropdown->ValueChanged().Subscribe([&](int option) {
    Note("{} {}", option, dropdown->Caption());
    dropdown->options = {"c"};
  });
  for (const int option : {1, 1, 0, 0, -1}) dropdown->Pick(option);
  EXPECT_THAT(log.Take(), ElementsAre("1 b", "0 c", "0 c"));

  for (const int position : {-1, 1}) {
    dropdown->position = position;
    dropdown->RefreshCaption();
    EXPECT_EQ(dropdown->Caption(), "");
  }
}

}  // namespace
}  // namespace slipway::test
