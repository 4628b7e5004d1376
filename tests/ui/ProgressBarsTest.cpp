// Progress bars: the animated bar at its frame times with its marker, retargeting, and the paged
// slider's snap, indicators and end-of-motion event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/SliderAnimation.h"
#include "ui/SliderControl.h"
#include "ui/WidgetTest.h"

namespace yelvo::test {
namespace {
using engine::GameObject;
using engine::Vector2;

// Fixture for an animated bar. `slider` and `marker` point at the parts of the bar made last, and
// `done` collects the tags of completions in the order they ran.
class ProgressBarsTest : public WidgetTest {
 protected:
  // A bar 400 x 20 (20 x 400 when vertical) with a marker beside it in the bar's centred frame.
  Orv::SliderAnimation& MakeBar(bool vertical = false) {
    GameObject& bar = MakeRect("Bar", *canvasObj, {0, 0}, vertical ? Vector2{20, 400} : Vector2{400, 20});
    slider = &bar.AddComponent<engine::Slider>();
    if (vertical) slider->direction = engine::Slider::Direction::BottomToTop;
    marker = &MakeRect("Glow", bar, {0, 7}, {30, 30});
    // The y of 7 is a sentinel: a horizontal bar moves its marker along x alone, so a test can
    // check that 7 survives the motion.
    marker->transform().set_localPosition({0, 7, 0});
    auto& anim = bar.AddComponent<Orv::SliderAnimation>();
    anim.SetExtensionGo(marker, vertical);
    return anim;
  }
  engine::Action Done(const std::string& tag) {
    // The action can run any number of times and adds its tag on each run, so a completion fired
    // twice shows up as a duplicate in `done`.
    return engine::Action::Forever([this, tag] { done.push_back(tag); });
  }
  float MarkerAlong(bool vertical = false) const {
    return vertical ? marker->transform().localPosition().y : marker->transform().localPosition().x;
  }

  engine::Slider* slider = nullptr;
  GameObject* marker = nullptr;
  std::vector<std::string> done;
};

TEST_F(ProgressBarsTest, TheBarFollowsTheTweenAFrameLateAndLandsOnTheEnd) {
  auto& anim = MakeBar();
  anim.PlayAnim(1, 0.5f, Done("a"));
  EXPECT_TRUE(anim.IsPlaying());
  // Out-quad over four 0.125 s frames; each frame shows the previous frame's tween value, and the
  // last one lands on the end value together with the completion.
  const float shown[] = {0, 0.4375f, 0.75f, 1};
  // After frames 1 to 3 the tween itself stands at 0.4375, 0.75 and 0.9375. The value 0.9375 is
  // not displayed, because the fourth frame goes straight to 1.
  for (int f = 0; f < 4; ++f) {
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(anim.GetSliderValue(), shown[f]) << "frame " << f + 1;
    // The bar spans -200 to 200 around its centre, so a value of 0.4375 puts the marker at -200 +
    // 175 = -25.
    EXPECT_FLOAT_EQ(MarkerAlong(), -200 + 400 * shown[f]) << "frame " << f + 1;
    EXPECT_EQ(done.size(), f == 3 ? 1u : 0u) << "frame " << f + 1;
  }
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_FLOAT_EQ(marker->transform().localPosition().y, 7) << "the other coordinates stay";
}

TEST_F(ProgressBarsTest, TheMarkerSitsOnTheEndOfTheFill) {
  struct Case {
    bool vertical;
    float value, along;
  } cases[] = {{false, 0.25f, -100}, {false, 0, -200}, {false, 1, 200}, {true, 0.75f, 100}, {true, 0, -200}};
  // Starting from 0.5 makes each target, including both ends, a real move. The tween lasts two
  // frames of 0.125 s and the third is slack. For the vertical bar at 0.75 the marker ends at -200
  // + 300 = 100.
  for (const Case& c : cases) {
    auto& anim = MakeBar(c.vertical);
    anim.SetSliderValue(0.5f);
    anim.PlayAnim(c.value, 0.25f, {});
    Step(3, 0.125f);
    EXPECT_FLOAT_EQ(anim.GetSliderValue(), c.value);
    EXPECT_FLOAT_EQ(MarkerAlong(c.vertical), c.along) << c.vertical << " " << c.value;
    // The marker is a child of the bar and goes with it. `anim`, `slider` and `marker` must not be
    // used after this until the next MakeBar sets them again.
    engine::DestroyImmediate(&anim.gameObject());
  }
}

TEST_F(ProgressBarsTest, SettingTheValueLeavesTheMarker) {
  auto& anim = MakeBar();
  anim.SetSliderValue(0.8f);
  Step(1, 0.125f);
  EXPECT_FLOAT_EQ(anim.GetSliderValue(), 0.8f);
  // The marker is still at the x of 0 that MakeBar gave it. Had it followed the value 0.8, it
  // would be at -200 + 320 = 120.
  EXPECT_FLOAT_EQ(MarkerAlong(), 0);
}

TEST_F(ProgressBarsTest, WithoutASliderTheCompletionRunsAtOnce) {
  GameObject& bare = MakeRect("Bare", *canvasObj, {0, 0}, {100, 10});
  auto& anim = bare.AddComponent<Orv::SliderAnimation>();
  anim.PlayAnim(0.5f, 1, Done("a"));
  // No Step has run yet, so the completion must have been called inside PlayAnim itself, despite
  // the duration of 1 s.
  EXPECT_EQ(done, std::vector<std::string>{"a"});
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_FLOAT_EQ(anim.GetSliderValue(), 0);
}

TEST_F(ProgressBarsTest, ANewAnimationRetargetsTheRunningOneAndEveryCompletionRunsOnce) {
  auto& anim = MakeBar();
  anim.PlayAnim(0.5f, 0.5f, Done("first"));
  Step(2, 0.125f);
  const float reached = anim.mTimeCount;
  EXPECT_GT(reached, 0);
  // The first animation is halfway through its four frames here. Its completion is kept and waits
  // for the new target.
  anim.PlayAnim(0.8f, 0.5f, Done("second"));
  EXPECT_FLOAT_EQ(anim.mTimeCount, reached) << "the bar goes on from where it is";
  // Two of these three frames would have finished the first animation, so an empty `done` shows
  // that its old end no longer counts. The fourth frame completes the second animation's full 0.5
  // s.
  Step(3, 0.125f);
  EXPECT_TRUE(done.empty()) << "the first target is no longer where the bar stops";
  Step(1, 0.125f);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
  EXPECT_FLOAT_EQ(anim.GetSliderValue(), 0.8f);
  // Another four frames, a whole duration, give either completion the chance to run again.
  Step(4, 0.125f);
  EXPECT_EQ(done.size(), 2u);
}

// Fixture for a paged slider: a scrollbar, a toggle group as page indicators and the control that
// ties them together. `ends` receives the value carried by each end-of-motion event.
class SliderControlTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    GameObject& root = MakeRect("Album", *canvasObj, {0, 0}, {400, 300});
    GameObject& barObj = MakeRect("Scrollbar", root, {0, -160}, {400, 20});
    bar = &barObj.AddComponent<engine::Scrollbar>();
    GameObject& groupObj = MakeRect("Toggles", root, {0, -190}, {200, 20});
    group = &groupObj.AddComponent<engine::ToggleGroup>();
    GameObject& first = MakeRect("Toggle", groupObj, {0, 0}, {20, 20});
    // The group already holds one toggle, which counts as the first indicator: five pages give
    // five children, not six.
    first.AddComponent<engine::Toggle>().set_group(group);
    GameObject& tplObj = MakeRect("ToggleTemplate", root, {0, 0}, {20, 20});
    tplObj.AddComponent<engine::Toggle>();
    // The template is inactive and sits beside the group, so it is neither shown nor included in
    // the group's child count.
    tplObj.SetActive(false);
    control = &root.AddComponent<Orv::SliderControl>();
    control->scrollbar = bar;
    control->toggleGroup = group;
    control->toggleTemplate = tplObj.GetComponent<engine::Toggle>();
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::SLIDER_CONTROL_SCROLLBAR_MOVE_END,
        Orv::EventListener::Forever([this](int, const engine::EventData& d) { ends.push_back(d.AsFloat()); },
                                    "SliderControlTest"));
  }
  // Index of the first indicator that is on, which is the page number, or -1 when none is on.
  int Lit() const {
    for (size_t i = 0; i < control->toggles.size(); ++i)
      if (control->toggles[i]->isOn()) return static_cast<int>(i);
    return -1;
  }
  // Releases at `v` and runs frames until the motion ends (at most 60).
  int ReleaseAt(float v) {
    // The value has to be set before OnEndDrag, which picks the target page from it. A result of
    // -1 means the control was still moving after 60 frames.
    bar->set_value(v);
    engine::PointerEventData e;
    control->OnEndDrag(e);
    for (int f = 1; f <= 60; ++f) {
      Step(1, 1.0f / 60);
      if (!control->mNeedMove) return f;
    }
    return -1;
  }

  engine::Scrollbar* bar = nullptr;
  engine::ToggleGroup* group = nullptr;
  Orv::SliderControl* control = nullptr;
  std::vector<float> ends;
};

TEST_F(SliderControlTest, ReleasesSnapToTheNearestOfFivePages) {
  control->Init(5);
  // Five pages lie 1 / 4 = 0.25 apart, and basicNum is half of that.
  EXPECT_FLOAT_EQ(control->basicNum, 0.125f);
  EXPECT_TRUE(Logged(logs, "basicNum...0.125"));
  EXPECT_EQ(Lit(), 0);
  struct Case {
    float v, target;
    int toggle;
  } cases[] = {{0.125f, 0, 0},     {0.126f, 0.25f, 1}, {0.5f, 0.5f, 2},  {0.625f, 0.5f, 2},
               {0.626f, 0.75f, 3}, {0.875f, 0.75f, 3}, {0.876f, 1, 4},   {0.0f, 0, 0}};
  // A release exactly between two pages goes to the lower one: 0.125 returns to 0, while 0.126
  // moves on to 0.25. A release at 0, already on its page, still reports the end of a motion once.
  for (const Case& c : cases) {
    ends.clear();
    EXPECT_GT(ReleaseAt(c.v), 0) << c.v;
    EXPECT_FLOAT_EQ(control->mTargetValue, c.target) << c.v;
    EXPECT_EQ(bar->value(), c.target) << "lands exactly, released at " << c.v;
    EXPECT_EQ(Lit(), c.toggle) << c.v;
    EXPECT_EQ(ends, std::vector<float>{c.target}) << c.v;
  }
}

TEST_F(SliderControlTest, ADragCancelsTheMotionAndAPointerUpSnapsToo) {
  control->Init(3);
  bar->set_value(0.3f);
  engine::PointerEventData e;
  control->OnPointerUp(e);
  EXPECT_TRUE(control->mNeedMove);
  // Three pages lie at 0, 0.5 and 1, so the release at 0.3 was heading for 0.5. The new drag comes
  // before any frame has run, which is why the bar stays at 0.3 and no event is sent.
  control->OnBeginDrag(e);
  EXPECT_FALSE(control->mNeedMove);
  Step(5, 1.0f / 60);
  EXPECT_FLOAT_EQ(bar->value(), 0.3f);
  EXPECT_TRUE(ends.empty());
}

TEST_F(SliderControlTest, TogglesAreReusedAcrossPageCounts) {
  struct Case {
    int pages;
    size_t visible, children;
  } cases[] = {{5, 5, 5}, {3, 3, 5}, {5, 5, 5}, {7, 7, 7}, {2, 2, 7}};
  // The page count grows, shrinks and grows again on the same control. Surplus indicators are
  // deactivated, not removed, so the number of children never falls: going from 7 pages to 2
  // leaves 7 children with 2 active.
  for (const Case& c : cases) {
    control->Init(c.pages);
    EXPECT_EQ(control->toggles.size(), c.visible) << c.pages;
    EXPECT_EQ(group->gameObject().childCount(), c.children) << c.pages;
    for (size_t i = 0; i < group->gameObject().childCount(); ++i)
      EXPECT_EQ(group->gameObject().GetChild(i)->activeSelf(), i < c.visible) << c.pages << " child " << i;
    // Page order is the order of the group's children.
    for (size_t i = 0; i < control->toggles.size(); ++i)
      EXPECT_EQ(control->toggles[i]->transform().GetSiblingIndex(), static_cast<int>(i));
  }
}

TEST_F(SliderControlTest, OnePageHidesTheIndicatorsAndReleasesDoNothing) {
  control->Init(1);
  EXPECT_FALSE(group->gameObject().activeSelf());
  EXPECT_FALSE(control->isCheck);
  bar->set_value(0.4f);
  engine::PointerEventData e;
  control->OnEndDrag(e);
  EXPECT_FALSE(control->mNeedMove);
  Step(3, 1.0f / 60);
  EXPECT_FLOAT_EQ(bar->value(), 0.4f);
  EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace yelvo::test
