/*
 * Exercises the base classes behind the settings controls through small derived controls and a few
 * real controllers. The tests attach a component to a control's object, act on the control or the
 * runner, and look at captions, values, apply events and the log. They cover index mapping, late
 * registration, a replaced runner, and set-ups that lack a control, carry a bad id or override
 * nothing.
 */
#include <climits>

#include "settings/settings_test.h"
#include "settings/ui/not_implemented_error.h"

namespace slipway::test {
namespace {

using UiBasesTest = SettingsTest;

// A control as the game's code would derive it.
template <bool Inverted>
class DifficultyDropdown : public SettingsComponentDropdown {
  void Setup() override {
    CreateOptions({"a", "b", "c", "d", "e"});
    invertedIndex = Inverted;
    // Five options have the indices 0 to 4, so 5 is the first that must be refused.
    EXPECT_THROW(RemoveOption(5), IndexOutOfRangeError);
  }
  // Returns a reference, so the base can read and write the value in place. Both instantiations
  // use slot 0, which is why a pick in one dropdown shows in the other.
  int& SettingsValue() override { return View()->customInteger[0]; }
  bool AutoApplyValue() override { return false; }
};

TEST_F(UiBasesTest, ADropdownMapsIndicesStraightOrFromTheEnd) {
  Start();
  const auto straight = Add<RichDropdown, DifficultyDropdown<false>>();
  const auto inverted = Add<PlainDropdown, DifficultyDropdown<true>>();
  // Inverted, an index i becomes 4 - i: a stored 3 shows "d" straight and "b" inverted. 9999 is
  // held to the last option, 4, before it is mapped, giving "e" and "a". INT_MIN selects nothing
  // in either, and 4 - INT_MIN would not fit an int.
  for (const auto& [stored, captions] :
       {std::pair{0, "a|e"}, {3, "d|b"}, {9999, "e|a"}, {INT_MIN, "|"}}) {
    runner->SetCustomInteger(0, stored);
    EXPECT_EQ(straight->Caption() + "|" + inverted->Caption(), captions);
  }
  // Picking 1 from the end stores 4 - 1 = 3, which the straight dropdown shows as "d".
  inverted->Pick(1);
  EXPECT_EQ(straight->Caption(), "d");
}

TEST_F(UiBasesTest, OfTwoDropdownsOnlyTheRichOneIsServed) {
  Start();
  const auto plain = Spawn<PlainDropdown>();
  plain->options = {"own"};
  const auto rich = plain->Owner().AddComponent<RichDropdown>();
  plain->Owner().AddComponent<FpsController>();
  // The controller on this object serves the rich dropdown, so a pick in the plain one must not
  // reach the settings, and its own option stays.
  plain->Pick(0);
  EXPECT_EQ(rich->Caption(), "Unlimited FPS");
  EXPECT_THAT(plain->options, ElementsAre("own"));
  EXPECT_FALSE(IsDirty());
  EXPECT_THAT([&] { plain->Owner().AddComponent<QualitySettingsController>(); },
              Raises("only one"));
}

TEST_F(UiBasesTest, AHiddenControlRegistersWhenItIsFirstShown) {
  Handle<Slider> volume;
  Start([&] {
    volume = Add<Slider, MasterVolumeController>(true);
    // Made inactive inside the set-up, so the slider is still at 0 afterwards; activating it
    // brings in the stored 100 without an apply event.
    volume->Owner().SetActive(false);
  });
  EXPECT_EQ(volume->Value(), 0);
  volume->Owner().SetActive(true);
  EXPECT_EQ(volume->Value(), 100);
  EXPECT_EQ(applyEvents, 0);

  // Only the controller goes, while the slider stays usable, so the drag shows that nothing
  // listens to it any more.
  volume->Owner().GetComponent<MasterVolumeController>()->Destroy();
  volume->Drag(10);
  EXPECT_EQ(applyEvents, 0);
}

TEST_F(UiBasesTest, ControlsActOnceUnderARunnerThatReplacedTheirFirst) {
  Start();
  const auto vsync = Add<Toggle, VsyncController>(true);
  runner->Destroy();
  runner = Spawn<SorvaneRunner>(authored);
  // The new runner has an event of its own, so the test must subscribe again to see it.
  runner->onApplySettings().Subscribe([] { Note("applied"); });
  vsync->Flip();
  reset->Click();
  // One line for the flip and one for the reset: a control registered twice would add more, and
  // one still tied to the first runner would add none.
  EXPECT_THAT(log.Take(), ElementsAre("applied", "applied"));
}

TEST_F(UiBasesTest, WhatHasNoControlIsReportedOnceAndSkipped) {
  Handle<Slider> doomed;
  Start([&] {
    // Four components lack a fitting control: three stand alone on their objects, and the vsync
    // controller sits beside a slider. The volume slider is complete and causes no report.
    Spawn<UndoSettingsButton>();
    Spawn<QualitySettingsController>();
    Spawn<BrightnessController>();
    Add<Slider, VsyncController>();
    doomed = Add<Slider, MasterVolumeController>();
  });
  EXPECT_THAT(log.TakeProblems(),
              AllOf(testing::SizeIs(4), testing::Each(HasSubstr("has no control"))));
  // The controller outlives its slider here, and the reset must still get through to its single
  // apply event.
  doomed->Destroy();
  reset->Click();
  EXPECT_EQ(applyEvents, 1);
}

TEST_F(UiBasesTest, ABadIdEndsTheSetUpAndFailsAtEveryUse) {
  Handle<Toggle> bad;
  Handle<Toggle> vsync;
  Start([&] {
    vsync = Add<Toggle, VsyncController>();
    bad = Add<Toggle, CustomBooleanController>(false, 10);
  });
  bad->Flip();
  // One report comes from the set-up and one from the flip.
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("index 10"), HasSubstr("index 10")));
  EXPECT_FALSE(runner->Initialized());

  vsync->Flip();
  // The other control still changes the view, but with the runner not initialized this does not
  // count as an unsaved change.
  EXPECT_TRUE(View().vsync);
  EXPECT_FALSE(IsDirty());
}

// Overrides nothing, and lets the test call what it should have overridden.
template <class Base>
struct Bare : Base {
  using Base::AutoApply;
  using Base::AutoApplyValue;
  using Base::SettingsValue;
};
// These two need no using declarations: the test reaches their operations only by creating them
// and by a click.
struct BareButton : SettingsButton {};
struct BareComponent : SettingsComponent {};

TEST_F(UiBasesTest, OperationsThatWereNotOverriddenSaySo) {
  Start();
  Add<Button, BareButton>()->Click();
  Spawn<BareComponent>();
  const auto dropdown = Add<RichDropdown, Bare<SettingsComponentDropdown>>()
                            ->Owner()
                            .GetComponent<Bare<SettingsComponentDropdown>>();
  const auto slider = Add<Slider, Bare<SettingsComponentSlider>>()
                          ->Owner()
                          .GetComponent<Bare<SettingsComponentSlider>>();
  const auto raises = Raises<NotImplementedError>;
  EXPECT_THAT([&] { dropdown->SettingsValue(); }, raises("SettingsValue was not implemented!"));
  EXPECT_THAT([&] { dropdown->AutoApplyValue(); }, raises("AutoApplyValue was not implemented!"));
  EXPECT_THAT([&] { slider->AutoApply(); }, raises("AutoApply was not implemented!"));
  // The slider's message has no exclamation mark, as the last log line below shows, so only the
  // type is checked here.
  EXPECT_THROW(slider->AutoApplyValue(), NotImplementedError);

  // The direct calls above add no lines, since their matchers catch the exceptions. Taking the log
  // also clears the recorded problems, which would otherwise fail the test at its end.
  EXPECT_THAT(log.Take(),
              ElementsAre("[exception] UpdateButton was not implemented! (on Button)",
                          "[exception] OnClick was not implemented!",
                          "[exception] UpdateComponent was not implemented! (on BareComponent)",
                          "[exception] Setup was not implemented! (on RichDropdown)",
                          // Once by the slider, and once by the engine that catches it.
                          "[exception] SettingsValue was not implemented! (on Slider)",
                          "[exception] SettingsValue was not implemented! (on Slider)",
                          "[exception] AutoApplyValue was not implemented (on Slider)"));
}

}  // namespace
}  // namespace slipway::test
