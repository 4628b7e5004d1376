/*
 * Checks the easing functions at known points, at both ends and where they overshoot, then the
 * lookup of eases by name, and last the AnimationCurve that can stand in for an ease. Evaluate
 * maps a fraction of the time to a fraction of the change, and the result may leave the range 0 to
 * 1 on the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace {
using engine::AnimationCurve;
using engine::Keyframe;
using engine::tween::Ease;
using engine::tween::Evaluate;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, ValuesAtSamplePoints) {
  // Out eases mirror the In ones: out(t) = 1 - in(1 - t). OutQuad at 0.5 is 1 - 0.25 = 0.75, and
  // InBounce at 0.5 is 1 - 0.765625 = 0.234375.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::Unset, 0.5f, 0.75f},  // the default is out-quad
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.5f, 0.13397460f},
      {Ease::OutCirc, 0.5f, 0.86602540f}, {Ease::InBack, 0.5f, -0.08769750f},
      {Ease::OutBack, 0.5f, 1.08769750f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},  {Ease::Flash, 0.3f, 0.3f},  // one flash: linear
      {Ease::InFlash, 0.5f, 0.25f},       {Ease::OutFlash, 0.5f, 0.75f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << engine::tween::EaseName(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
  // Walks the enum by number, so an ease added between these two values is tested too. The
  // comparison is exact: a rounding error at 1 would leave a tween just short of its target.
  for (int i = static_cast<int>(Ease::Linear); i < static_cast<int>(Ease::InternalCustom); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << engine::tween::EaseName(e);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << engine::tween::EaseName(e);
  }
}

TEST(EaseTest, OvershootingEasesPassTheEndAndFlashesBlink) {
  float maxElastic = 0, maxBack = 0;
  for (int i = 1; i < 100; ++i) {
    float t = static_cast<float>(i) / 100.0f;
    maxElastic = std::fmax(maxElastic, Evaluate(Ease::OutElastic, t));
    maxBack = std::fmax(maxBack, Evaluate(Ease::OutBack, t));
  }
  EXPECT_GT(maxElastic, 1.0f);
  EXPECT_GT(maxBack, 1.05f);
  // Three flashes: up, down, up again.
  EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f / 3.0f, 3), 1.0f, 1e-5f);
  // Each flash takes a third of the time: 0.4 * 3 = 1.2, which is 0.2 into the falling part, so 1
  // - 0.2 = 0.8.
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.4f, 3), 0.8f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::Flash, 2.0f / 3.0f, 3), 0.0f, 1e-5f);
}

TEST(EaseTest, NamesRoundTrip) {
  Ease e = Ease::Linear;
  EXPECT_TRUE(engine::tween::ParseEase("InOutSine", e));
  EXPECT_EQ(e, Ease::InOutSine);
  EXPECT_FALSE(engine::tween::ParseEase("Wobble", e));
  // An unknown name leaves the output as it was.
  EXPECT_EQ(e, Ease::InOutSine);
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndFlatOutside) {
  AnimationCurve flat = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
  // With flat tangents the curve is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(flat.Evaluate(-1), 0.0f);
  EXPECT_FLOAT_EQ(flat.Evaluate(3), 1.0f);

  // The last argument of a key is the slope on leaving it. A slope of 2 adds 2 * 0.125 at the
  // middle, raising 0.5 to 0.75.
  AnimationCurve steep({Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)});
  EXPECT_FLOAT_EQ(steep.Evaluate(0.5f), 0.75f);

  AnimationCurve line = AnimationCurve::Linear(0, 10, 2, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(1), 15.0f);

  float inf = std::numeric_limits<float>::infinity();
  // Infinite slopes turn the segment into a step that holds the first value until the second key's
  // time is reached.
  AnimationCurve step({Keyframe(0, 0, 0, inf), Keyframe(1, 1, inf, 0)});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 0.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 1.0f);

  AnimationCurve added;
  added.AddKey(1, 5);
  added.AddKey(0, 1);
  ASSERT_EQ(added.length(), 2);
  // The keys were added late one first, so AddKey has to sort them by time.
  EXPECT_FLOAT_EQ(added.keys[0].time, 0.0f);
}

}  // namespace
