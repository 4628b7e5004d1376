/*
 * Plays the pop-up enter and exit motions, the button pulse, the fades, the scale chain and the
 * path move in small fixed frames and compares the result with values worked out from the easing
 * curves. RunTo carries time forward to each point of a table, so the points have to be in rising
 * order. The enter and exit motions share the screen's touch mask, and the tests follow that flag
 * through normal ends, failing completions and killed motions. A few helpers that need no time,
 * such as the pivot change and the curve points, are checked directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/AudioManager.h"
#include "ui/GlimmerixTools.h"
#include "ui/GlimmerixUITools.h"
#include "ui/UIAnimationExtend.h"
#include "ui/UiTest.h"

namespace yelvo::test {
namespace {
using engine::tween::Ease;
using engine::tween::Evaluate;
using Orv::GlimmerixUITools;

// Frames of 1/300 s land on every boundary of the pop-up timelines to within a frame.
constexpr float kDt = 1.0f / 300.0f;

class PopupTweensTest : public UiTest {
 protected:
  // The base set-up comes first because the parent of both objects is read from vm().
  void SetUp() override {
    UiTest::SetUp();
    panel = &engine::GameObject::Create("Panel", &vm().pop->transform(), true);
    black = &engine::GameObject::Create("Black", &vm().pop->transform(), true);
    // The backdrop starts opaque, which is the value the exit fades from. The enter motion has to
    // begin at 0 regardless.
    black->AddComponent<engine::Image>().color = {0, 0, 0, 1};
  }
  // Steps to `seconds` after the start of the motion.
  void RunTo(float seconds) {
    // Half a frame of slack keeps rounding in the summed time from adding an extra frame at a
    // boundary. A time already reached steps nothing.
    while (elapsed + kDt * 0.5f < seconds) {
      Step(1, kDt);
      elapsed += kDt;
    }
  }
  float Scale() const { return panel->transform().localScale().x; }
  // Needs the group component on the panel, so it may be read only after a motion or the test has
  // added one.
  float GroupAlpha() const { return panel->GetComponent<engine::CanvasGroup>()->alpha; }
  float BlackAlpha() const { return black->GetComponent<engine::Image>()->color.a; }

  engine::GameObject* panel = nullptr;
  engine::GameObject* black = nullptr;
  // Counts only the time stepped by RunTo. A test that starts another motion to be timed from its
  // beginning sets it back to 0.
  float elapsed = 0;
};

TEST_F(PopupTweensTest, EnterTimelineSpringsInOverPointEightSeconds) {
  int done = 0;
  bool maskAtDone = false;
  GlimmerixUITools::DoEnterPopUIAnimation(panel, black, nullptr, engine::Action::Forever([&] {
                                            ++done;
                                            maskAtDone = vm().touchMaskActive;
                                          }));
  // The starting values must be in place before the first frame, or the panel would flash at full
  // size.
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  EXPECT_FLOAT_EQ(GroupAlpha(), 0.0f) << "a group-opacity component was added";
  EXPECT_TRUE(vm().touchMaskActive);
  struct Point {
    float t, scale, groupAlpha, blackAlpha;
  } points[] = {
      {0.15f, 0.5f + 0.6f * Evaluate(Ease::InOutSine, 0.5f), 0.5f, 0.6f * Evaluate(Ease::InOutSine, 0.375f)},
      {0.3f, 1.1f, 1.0f, 0.6f * Evaluate(Ease::InOutSine, 0.75f)},
      {0.4f, 1.1f - 0.12f * Evaluate(Ease::InOutSine, 0.1f / 0.267f), 1.0f, 0.6f},
      {0.567f, 0.98f, 1.0f, 0.6f},
      {0.7f, 0.98f + 0.02f * Evaluate(Ease::InOutSine, 0.133f / 0.233f), 1.0f, 0.6f},
  };
  for (const Point& p : points) {
    RunTo(p.t);
    SCOPED_TRACE(p.t);
    EXPECT_NEAR(Scale(), p.scale, 0.01f);
    EXPECT_NEAR(GroupAlpha(), p.groupAlpha, 0.012f);
    EXPECT_NEAR(BlackAlpha(), p.blackAlpha, 0.012f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(vm().touchMaskActive);
  }
  // A hundredth of a second past the end leaves three frames for boundaries that fall slightly
  // late.
  RunTo(0.81f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(maskAtDone) << "completion first, then the mask drops";
  EXPECT_FALSE(vm().touchMaskActive);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// Only a positive alpha is taken as given. 0 and negative values fall back to 0.6.
TEST_F(PopupTweensTest, EnterPlaysTheOpeningSoundAndTakesTheGivenBackdropAlpha) {
  struct Case {
    float alpha, expected;
  } cases[] = {{0.3f, 0.3f}, {0.0f, 0.6f}, {-1.0f, 0.6f}};
  for (const Case& c : cases) {
    GlimmerixUITools::DoEnterPopUIAnimation(panel, black, nullptr, {}, c.alpha);
    // Fifty frames of 0.02 s make one second, longer than the 0.8 s motion, so each case ends
    // before the next one starts.
    Step(50, 0.02f);
    EXPECT_NEAR(BlackAlpha(), c.expected, 1e-4f) << c.alpha;
  }
  ASSERT_FALSE(Orv::AudioManager::Instance().audioObjectList.empty());
  EXPECT_EQ(Orv::AudioManager::Instance().audioObjectList[0].path, "sound_UI_on");
}

// The mask's release must not depend on the optional objects or on a completion. 0.79 and 0.81 s
// enclose the expected end.
TEST_F(PopupTweensTest, EnterWithoutBackdropOrButtonDropsTheMaskAfterPointEight) {
  GlimmerixUITools::DoEnterPopUIAnimation(panel, nullptr, nullptr, {});
  RunTo(0.79f);
  EXPECT_TRUE(vm().touchMaskActive);
  RunTo(0.81f);
  EXPECT_FALSE(vm().touchMaskActive);
}

// The panel grows to 1.05 in 0.1333 s, then shrinks to 0.5 in 0.133 s while its group fades, which
// ends at 0.2663 s. The backdrop starts fading at 0.1333 s too but takes 0.2 s. Completion and
// mask follow the panel, so both are due before the backdrop is gone.
TEST_F(PopupTweensTest, ExitTimelineShrinksAwayInPointTwoSixSixThree) {
  // Gives the panel a group at full opacity, so the fade has a known start and GroupAlpha has
  // something to read.
  engine::CanvasGroup::GetOrAdd(*panel).alpha = 1;
  int done = 0;
  GlimmerixUITools::DoExitPopUIAnimation(panel, black, engine::Action::Forever([&] { ++done; }), true);
  EXPECT_TRUE(vm().touchMaskActive);
  struct Point {
    float t, scale, groupAlpha, blackAlpha;
  } points[] = {
      {0.0667f, 1 + 0.05f * Evaluate(Ease::InOutSine, 0.5f), 1.0f, 1.0f},
      {0.1333f, 1.05f, 1.0f, 1.0f},
      {0.2f, 1.05f - 0.55f * Evaluate(Ease::InOutSine, 0.0667f / 0.133f), 1 - 0.067f / 0.133f,
       1 - Evaluate(Ease::InOutSine, 0.0667f / 0.2f)},
      {0.26f, 0.5f + 0.55f * (1 - Evaluate(Ease::InOutSine, 0.1267f / 0.133f)), 1 - 0.127f / 0.133f,
       1 - Evaluate(Ease::InOutSine, 0.1267f / 0.2f)},
  };
  for (const Point& p : points) {
    RunTo(p.t);
    SCOPED_TRACE(p.t);
    EXPECT_NEAR(Scale(), p.scale, 0.012f);
    EXPECT_NEAR(GroupAlpha(), p.groupAlpha, 0.03f);
    EXPECT_NEAR(BlackAlpha(), p.blackAlpha, 0.03f);
    EXPECT_EQ(done, 0);
  }
  RunTo(0.27f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(vm().touchMaskActive);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  EXPECT_FLOAT_EQ(GroupAlpha(), 0.0f);
  EXPECT_EQ(Orv::AudioManager::Instance().audioObjectList.size(), 0u) << "the exit is silent";
  RunTo(0.34f);
  EXPECT_FLOAT_EQ(BlackAlpha(), 0.0f) << "the backdrop ends at 0.3333 s";
}

// The pulse first resets the scale to 1, even from 2, then rises to 1.03 in 0.7 s and falls back
// in another 0.7 s. Three full rounds take 4.2 s, so 5.25 s is 0.35 s into a way back: halfway, at
// 1.015.
TEST_F(PopupTweensTest, ButtonPulsesWithoutEndAndStopsWithItsObject) {
  engine::GameObject& btn = engine::GameObject::Create("Btn", &panel->transform(), true);
  btn.transform().set_localScale({2, 2, 2});
  GlimmerixUITools::DoBtnCyclePopUI(&btn);
  EXPECT_FLOAT_EQ(btn.transform().localScale().x, 1.0f);
  RunTo(0.7f);
  EXPECT_NEAR(btn.transform().localScale().x, 1.03f, 1e-3f);
  RunTo(1.4f);
  EXPECT_NEAR(btn.transform().localScale().x, 1.0f, 1e-3f);
  RunTo(5.25f);
  EXPECT_NEAR(btn.transform().localScale().x, 1.015f, 1e-3f) << "still going";
  engine::Destroy(&btn);
  Step(2);
  // The count covers all tweens, so an endless pulse that outlived its button would show up here.
  EXPECT_EQ(engine::tween::TotalActiveTweens(), 0);
}

// A mask left up would block touches for good, so every way a motion can end has to release it:
// overlap with an exit, a throwing completion and a kill.
TEST_F(PopupTweensTest, NoEndOfAMotionLeavesTheScreenLocked) {
  // A view's completion that reaches a part already gone fails with a missing reference.
  const auto failing = engine::Action::Forever([] { throw engine::MissingReference("the pop-up's part is gone"); });
  struct Case {
    const char* name;
    bool enter;       // the enter motion, else the exit
    bool fails;       // the completion fails
    float killAt;     // the motions are killed then (a reset), 0: never
    float closeAt;    // an exit starts during the enter, 0: none
  };
  // In the first case the exit starts at 0.3 s and destroys the view at about 0.566 s, before the
  // enter's 0.8 s have passed.
  const Case cases[] = {
      {"an exit during the enter, the view gone at its end", true, false, 0, 0.3f},
      {"an enter whose completion fails", true, true, 0, 0},
      {"an exit whose completion fails", false, true, 0, 0},
      {"an enter killed half-way", true, false, 0.4f, 0},
      {"an exit killed half-way", false, false, 0.1f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one case, since a failing completion is expected to log errors there.
    ExpectErrors quiet;
    engine::GameObject& view = engine::GameObject::Create("View", &vm().pop->transform(), true);
    engine::GameObject& content = engine::GameObject::Create("Panel", &view.transform(), true);
    // The view may be destroyed by the exit's completion, so later code asks the handle instead of
    // using the reference.
    const engine::Handle<engine::GameObject> h(&view);
    elapsed = 0;
    const engine::Action completion = c.fails ? failing : engine::Action{};
    if (c.enter)
      GlimmerixUITools::DoEnterPopUIAnimation(&content, nullptr, nullptr, completion);
    else
      GlimmerixUITools::DoExitPopUIAnimation(&content, nullptr, completion);
    ASSERT_TRUE(vm().touchMaskActive);
    if (c.closeAt > 0) {
      RunTo(c.closeAt);
      GlimmerixUITools::DoExitPopUIAnimation(&content, nullptr, engine::Action::Forever([h] {
        if (h.Get()) engine::Destroy(h.Get());
      }));
    }
    if (c.killAt > 0) {
      RunTo(c.killAt);
      EXPECT_TRUE(vm().touchMaskActive);
      // Stops the motions before their normal end, so the mask cannot rely on the completion step
      // to come down.
      engine::tween::KillAll();
    }
    RunTo(2.0f);
    EXPECT_FALSE(vm().touchMaskActive);
    EXPECT_FALSE(vm().GetTouchMaskVisible());
    if (h.Get()) engine::DestroyImmediate(h.Get());
    // Lets anything still tied to the destroyed view run out before the next case builds its own.
    Step(2, kDt);
  }
}

// A caller waiting for the completion must not hang, so it runs inside the call itself, without
// any frame, and the mask is not left up.
TEST_F(PopupTweensTest, MissingPanelIsAnErrorAndFinishesAtOnce) {
  ExpectErrors quiet;
  int done = 0;
  GlimmerixUITools::DoEnterPopUIAnimation(nullptr, nullptr, nullptr, engine::Action::Forever([&] { ++done; }));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(vm().touchMaskActive);
  EXPECT_EQ(quiet.Count(), 1);
}

// ---------------------------------------------------------------- opacity tools and chains

TEST_F(PopupTweensTest, OpacityToolsReachInactiveGraphicsAndKeepTheColour) {
  engine::GameObject& child = engine::GameObject::Create("Child", &panel->transform(), true);
  auto& img = child.AddComponent<engine::Image>();
  img.color = {0.2f, 0.4f, 0.6f, 1};
  // Switched off before the tools run, to prove that their search includes inactive children.
  child.SetActive(false);
  Orv::GlimmerixTools::SetUIOpacity(panel, 0.25f);
  EXPECT_EQ(img.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
  EXPECT_NE(Orv::GlimmerixTools::UIDOFade(panel, 1.0f, 0.5f, Ease::Linear), nullptr);
  // An object without graphics yields no tween, so callers have to be ready for a null result.
  EXPECT_EQ(Orv::GlimmerixTools::UIDOFade(&engine::GameObject::Create("Empty"), 1.0f, 0.5f, Ease::Linear), nullptr);
  RunTo(0.25f);
  // Halfway through the 0.5 s fade from 0.25 to 1: 0.25 + 0.75 / 2 = 0.625.
  EXPECT_NEAR(img.color.a, 0.625f, 0.01f);
  // The group fade is linear whatever ease is asked.
  Orv::GlimmerixTools::UIDOCanvasGroup(black, 0.0f, 1.0f, Ease::InOutSine);
  elapsed = 0;
  RunTo(0.25f);
  // A quarter of a linear fade from 1 to 0 gives 0.75. InOutSine would still be near 0.85, well
  // outside the tolerance.
  EXPECT_NEAR(black->GetComponent<engine::CanvasGroup>()->alpha, 0.75f, 0.01f);
}

// Changing the pivot alone would shift the rectangle, so the position has to make up for it. For
// 200 x 100, going from the centre to the top left corner takes a shift of -100 and 50.
TEST_F(PopupTweensTest, SetPivotKeepsTheRectangleInPlace) {
  engine::RectTransform* rt = panel->rectTransform();
  rt->set_sizeDelta({200, 100});
  rt->set_anchoredPosition({30, 40});
  engine::Vector3 corners[4], after[4];
  rt->GetWorldCorners(corners);
  Orv::GlimmerixTools::SetPivot(rt, 0, 1);
  rt->GetWorldCorners(after);
  EXPECT_EQ(rt->pivot(), (engine::Vector2{0, 1}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(after[i].x, corners[i].x, 1e-4f);
    EXPECT_NEAR(after[i].y, corners[i].y, 1e-4f);
  }
  // A null rectangle must be tolerated, and returning from the call is the whole check.
  Orv::GlimmerixTools::SetPivot(nullptr, 0, 0);
}

TEST_F(PopupTweensTest, RendererOpacitySkipsMaterialsWithoutAColour) {
  engine::GameObject& root = engine::GameObject::Create("World");
  auto& plain = engine::GameObject::Create("Plain", &root.transform()).AddComponent<engine::SpriteRenderer>();
  auto& tinted = engine::GameObject::Create("Tinted", &root.transform()).AddComponent<engine::SpriteRenderer>();
  // Setting the colour is what gives this material its colour property. The other one has none,
  // and the opacity call must not add it.
  tinted.material()->set_color({1, 0, 0, 1});
  Orv::GlimmerixTools::SetRenderOpacity(&root, 0.5f);
  EXPECT_EQ(tinted.material()->color(), (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_FALSE(plain.material()->HasProperty("_Color"));
}

// Every step starts from the scale the previous one reached, and its callback runs before the next
// step begins.
TEST_F(PopupTweensTest, ScaleChainStartsEachStepAfterThePreviousCallback) {
  std::vector<std::string> log;
  std::vector<std::optional<Orv::AnimInformation>> steps = {
      Orv::AnimInformation{1.2f, 0.1f, Ease::Linear, engine::Action::Forever([&] { log.push_back("first"); })},
      Orv::AnimInformation{0.8f, 0.2f, Ease::Linear, engine::Action::Forever([&] { log.push_back("second"); })},
      std::nullopt,
      Orv::AnimInformation{5.0f, 0.1f, Ease::Linear, {}},
  };
  Orv::UIAnimationExtend::DoScaleAnim(panel->transform(), steps);
  RunTo(0.1f + kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_NEAR(Scale(), 1.2f, 0.01f);
  // Halfway through the second step: 1.2 - 0.4 / 2 = 1.0. The tolerance covers the two extra
  // frames.
  RunTo(0.2f + kDt * 2);
  EXPECT_NEAR(Scale(), 1.0f, 0.02f) << "the second step runs from 1.2 towards 0.8";
  // Had the chain passed the empty entry, the last step would have reached 5.0 by 0.4 s.
  RunTo(0.6f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_NEAR(Scale(), 0.8f, 1e-4f) << "the empty entry ended the chain";
}

TEST_F(PopupTweensTest, BezierPointsLeaveOutTheStart) {
  using V = engine::Vector3;
  // A single segment yields just the end point, since the start is never part of the list.
  auto one = Orv::UIAnimationExtend::GetBeizerList({0, 0, 0}, {1, 2, 0}, {2, 0, 5}, 1, false);
  EXPECT_EQ(one, (std::vector<V>{{2, 0, 5}}));
  // With the last argument true every point takes the end's z. The curve itself would give 0.25 *
  // 5 = 1.25 in the middle instead of 5.
  auto two = Orv::UIAnimationExtend::GetBeizerList({0, 0, 0}, {1, 2, 0}, {2, 0, 5}, 2, true);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NEAR(two[0].x, 1, 1e-6f);
  EXPECT_NEAR(two[0].y, 1, 1e-6f);
  EXPECT_NEAR(two[0].z, 5, 1e-6f);
  EXPECT_EQ(two[1], (V{2, 0, 5}));
  auto four = Orv::UIAnimationExtend::GetBeizerList({0, 0, 0}, {0, 4, 0}, {4, 0, 0}, 4, false);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_NEAR(four[0].x, 0.25f, 1e-6f);  // B(0.25) = 2·0.75·0.25·(0,4) + 0.0625·(4,0)
  EXPECT_NEAR(four[0].y, 1.5f, 1e-6f);
  // A count of zero gives an empty list.
  EXPECT_TRUE(Orv::UIAnimationExtend::GetBeizerList({}, {}, {}, 0, false).empty());
}

// After a delay of 0.1 s the star covers two units in 0.5 s. At 0.35 s it has moved for 0.25 s,
// half the path, and stands at the corner (1, 0).
TEST_F(PopupTweensTest, PathMoveReportsItsIndexThenDestroysTheTarget) {
  engine::GameObject& star = engine::GameObject::Create("Star");
  int reported = -1;
  Orv::UIAnimationExtend::DoLocalMovePathAnim(star.transform(), {{1, 0, 0}, {1, 1, 0}}, 0.5f, 0.1f,
                                              engine::Callback<void(int)>::Forever([&](int i) { reported = i; }), 7,
                                              Ease::Linear, true);
  // Taken before the move ends, because the reference is no longer valid once the target is
  // destroyed.
  engine::Handle<engine::GameObject> h(&star);
  RunTo(0.35f);
  EXPECT_NEAR(star.transform().position().x, 1.0f, 0.02f);
  EXPECT_NEAR(star.transform().position().y, 0.0f, 0.02f);
  RunTo(0.62f);
  EXPECT_EQ(reported, 7);
  EXPECT_EQ(h.Get(), nullptr);
}

}  // namespace
}  // namespace yelvo::test
