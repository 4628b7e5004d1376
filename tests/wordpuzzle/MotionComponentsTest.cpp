/*
 * Drives the motion components one fixed time step after another and checks where the object
 * stands and on which frame the callback runs. They end differently: MovingItem calls back on the
 * frame after it arrives, RotateAroundItem on the frame its time is up or at once for an immediate
 * turn, RotatingItem on the frame that finds its angle exceeded, and ScaleItem when its time is
 * up, without a last write. The table tests of these four reset the engine for each case, and the
 * frame counter too where they compare frame numbers. RotateModel has no timed end; queued mouse
 * and touch input drives it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "EngineTest.h"
#include "ui/ScaleItem.h"
#include "wordpuzzle/MovingItem.h"
#include "wordpuzzle/RotateAroundItem.h"
#include "wordpuzzle/RotateModel.h"
#include "wordpuzzle/RotatingItem.h"

namespace yelvo::test {
namespace {

using engine::Vector3;

// For values reached through interpolation or trigonometry. Where a component has to land exactly
// on its target, the tests compare with EXPECT_EQ instead.
constexpr float kNear = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, float tol = kNear) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// The z angle in (-180, 180], so that 359.99 and -0.01 compare as near.
float SignedZ(const engine::Transform& t) {
  float z = t.eulerAngles().z;
  return z > 180 ? z - 360 : z;
}

class MotionTest : public EngineTest {
 protected:
  // The position is local to the parent: a letter made at (0, 0, 0) under a board at x -20 stands
  // at world x -20.
  engine::GameObject& Make(const std::string& name, Vector3 pos = {}, engine::Transform* parent = nullptr) {
    engine::GameObject& go = engine::GameObject::Create(name, parent);
    go.transform().set_localPosition(pos);
    return go;
  }
  // Frames are counted from 1 across every Step of a test.
  void Frame(float dt) {
    // Counted up before the step, so a callback running inside it reads the number of the current
    // frame. Calling Step directly leaves the counter alone, so tests that compare callback frames
    // advance with Frame.
    ++frame;
    Step(1, dt);
  }
  int frame = 0;
};

// ---------------------------------------------------------------- MovingItem

TEST_F(MotionTest, APointMoveArrivesOnTheFrameItsTimeIsReachedAndCallsBackOnTheNext) {
  // Arrival and callback are one frame apart. In the SlowDown case frame 1 uses up the delay,
  // frames 2 and 3 the 0.25 s of the move, and the callback comes on frame 4. A duration of 0, a
  // negative one or not-a-number skips the moving frames and calls back on frame 1.
  struct Case {
    const char* name;
    float dt, time, delay;
    bool isLocal;
    MovingType type;
    int arriveFrame;    // first frame with the object exactly on the target (0: never moves)
    int callbackFrame;  // the frame the callback runs
  };
  const Case cases[] = {
      {"0.3 s at 0.1 s frames", 0.1f, 0.3f, 0, false, MovingType::Line, 3, 4},
      {"0.5 s at 0.125 s frames, local", 0.125f, 0.5f, 0, true, MovingType::Line, 4, 5},
      // The delay ends on frame 2 without a move; the move's own time starts on frame 3.
      {"delay 0.25 s then 0.5 s", 0.125f, 0.5f, 0.25f, false, MovingType::Line, 6, 7},
      {"duration 0 ends at once, unmoved", 0.1f, 0, 0, false, MovingType::Line, 0, 1},
      {"negative duration is none", 0.1f, -1, 0, true, MovingType::Line, 0, 1},
      {"not-a-number duration is none", 0.1f, std::numeric_limits<float>::quiet_NaN(), 0, false, MovingType::Line, 0, 1},
      {"SpeedUp keeps the object in place", 0.125f, 0.5f, 0, false, MovingType::SpeedUp, 0, 5},
      {"SlowDown keeps the object in place", 0.125f, 0.25f, 0.125f, true, MovingType::SlowDown, 0, 4},
  };
  const Vector3 start{2, 3, 0}, target{10, -5, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ResetEngine();
    frame = 0;
    // Under a moved, scaled parent, so local and world positions differ.
    engine::GameObject& parent = Make("Parent", {100, 50, 0});
    // With this parent, the world start (2, 3, 0) is (-49, -23.5, 0) in local terms, so a move
    // that mixed up the two spaces would miss the target clearly.
    parent.transform().set_localScale({2, 2, 2});
    engine::GameObject& go = Make("Letter", {}, &parent.transform());
    auto read = [&] { return c.isLocal ? go.transform().localPosition() : go.transform().position(); };
    if (c.isLocal) go.transform().set_localPosition(start); else go.transform().set_position(start);
    auto& mover = go.AddComponent<MovingItem>();
    mover.Type = c.type;
    int calledAt = 0;
    MovingItem* calledWith = nullptr;
    mover.Move2Target(target, c.isLocal, MovingItem::OnMoveOver::Forever([&](MovingItem* m) {
                        calledAt = frame;
                        calledWith = m;
                      }),
                      c.time, c.delay, false);
    // Runs two frames past the callback: a second call would overwrite calledAt with a later
    // frame, and a move that went on would leave the target.
    while (frame < c.callbackFrame + 2) {
      Frame(c.dt);
      if (c.arriveFrame == 0) {
        ExpectNear(read(), start);
      } else if (frame < c.arriveFrame) {
        EXPECT_GT(Vector3::Distance(read(), target), 0.01f) << "frame " << frame;
      } else {
        // Exact on purpose: the arrival frame has to put the object on the target itself, not on
        // an interpolated point close to it.
        EXPECT_EQ(read(), target) << "frame " << frame;
      }
    }
    EXPECT_EQ(calledAt, c.callbackFrame);
    EXPECT_EQ(calledWith, &mover);
    EXPECT_FALSE(mover.mEnable);
  }
}

TEST_F(MotionTest, TheDelayedMoveStartsFromWhereTheObjectStandsWhenTheDelayEndsOnlyWithRefresh) {
  for (bool refresh : {true, false}) {
    SCOPED_TRACE(refresh ? "refresh" : "no refresh");
    engine::ResetEngine();
    engine::GameObject& go = Make("Letter", {0, 0, 0});
    auto& mover = go.AddComponent<MovingItem>();
    // 0.75 s of delay at 0.125 s frames: frames 1 to 6; the move's first frame is frame 7.
    mover.Move2Target(Vector3{8, 0, 0}, true, {}, 0.5f, 0.75f, refresh);
    Step(3, 0.125f);
    go.transform().set_localPosition({0, 4, 0});  // someone else moves it during the delay
    Step(3, 0.125f);
    EXPECT_EQ(go.transform().localPosition(), (Vector3{0, 4, 0})) << "nothing moves during the delay";
    Step(1, 0.125f);
    const Vector3 from = refresh ? Vector3{0, 4, 0} : Vector3{0, 0, 0};
    // The first frame of the move covers 0.125 of 0.5 s, a quarter of the way: with refresh that
    // is (2, 3, 0), from where the object was put during the delay, and without it (2, 0, 0), from
    // where it stood at the start.
    ExpectNear(go.transform().localPosition(), Vector3::Lerp(from, {8, 0, 0}, 0.25f));
    Step(3, 0.125f);
    EXPECT_EQ(go.transform().localPosition(), (Vector3{8, 0, 0}));
  }
}

TEST_F(MotionTest, AnObjectMoveChasesTheTargetAndMeetsItWhereItStandsThen) {
  for (bool isLocal : {false, true}) {
    SCOPED_TRACE(isLocal ? "local" : "world");
    engine::ResetEngine();
    frame = 0;
    // An offset parent again keeps local and world positions apart: the pit at local (5, 5, 0)
    // stands at world (-15, 5, 0).
    engine::GameObject& board = Make("Board", {-20, 0, 0});
    engine::GameObject& go = Make("Letter", {0, 0, 0}, &board.transform());
    engine::GameObject& pit = Make("Pit", {5, 5, 0}, &board.transform());
    auto& mover = go.AddComponent<MovingItem>();
    int calledAt = 0;
    mover.Move2Target(&pit.transform(), isLocal, MovingItem::OnMoveOver::Forever([&](MovingItem*) { calledAt = frame; }),
                      0.5f, 0);
    for (int i = 0; i < 4; ++i) {
      // The target walks away each frame; the letter meets it on frame 4 where it then stands.
      pit.transform().set_localPosition(pit.transform().localPosition() + Vector3{1, 0, 0});
      Frame(0.125f);
    }
    // After four steps the pit is at local (9, 5, 0). A letter that aimed at the place the pit had
    // when the move began would stop 4 units short.
    EXPECT_EQ(go.transform().position(), pit.transform().position());
    EXPECT_EQ(calledAt, 0);
    Frame(0.125f);
    EXPECT_EQ(calledAt, 5);
    EXPECT_EQ(mover.mTarget.Get(), nullptr) << "the target is let go at the end";
  }
}

TEST_F(MotionTest, AMoveWhoseTargetIsDestroyedHoldsItsPlaceAndStillCallsBackOnTime) {
  engine::GameObject& go = Make("Letter", {1, 1, 0});
  engine::GameObject& pit = Make("Pit", {9, 9, 0});
  auto& mover = go.AddComponent<MovingItem>();
  int calledAt = 0;
  mover.Move2Target(&pit.transform(), false, MovingItem::OnMoveOver::Forever([&](MovingItem*) { calledAt = frame; }),
                    0.5f, 0);
  Frame(0.125f);
  // One frame of four is done, so the letter is a quarter of the way, at (3, 3, 0).
  const Vector3 halfway = go.transform().position();
  EXPECT_NE(halfway, (Vector3{1, 1, 0}));
  engine::DestroyImmediate(&pit);
  // These are frames 2 to 5. The clock of the move runs on without a target, so the callback comes
  // on frame 5, as it would for an undisturbed move of 0.5 s.
  for (int i = 0; i < 4; ++i) Frame(0.125f);
  EXPECT_EQ(go.transform().position(), halfway) << "no jump towards the stored point (0, 0, 0)";
  EXPECT_EQ(calledAt, 5);
}

TEST_F(MotionTest, APointMoveKeepsTheTargetOfAnObjectMoveInProgressAndGoesToItsPointOnceThatOneEnded) {
  engine::GameObject& go = Make("Letter");
  engine::GameObject& pit = Make("Pit", {9, 9, 0});
  auto& mover = go.AddComponent<MovingItem>();
  mover.Move2Target(&pit.transform(), false, {}, 0.5f, 0);
  Step(1, 0.125f);
  // Starting a move does not let the target go: the replacing point move still chases the pit.
  mover.Move2Target(Vector3{-3, 0, 0}, false, {}, 0.25f, 0, false);
  EXPECT_EQ(mover.mTarget.Get(), &pit.transform());
  Step(2, 0.125f);
  EXPECT_EQ(go.transform().position(), (Vector3{9, 9, 0}));
  // This is the frame after arrival, on which the move ends and clears mTarget. The same point
  // move started one frame earlier would still have gone after the pit.
  Step(1, 0.125f);
  EXPECT_EQ(mover.mTarget.Get(), nullptr) << "the end lets the target go";
  mover.Move2Target(Vector3{-3, 0, 0}, false, {}, 0.25f, 0, false);
  Step(2, 0.125f);
  EXPECT_EQ(go.transform().position(), (Vector3{-3, 0, 0}));
}

TEST_F(MotionTest, AMoveRunsOnlyWhileItsObjectIsActiveAndSkipsACallbackWhoseOwnerIsGone) {
  engine::GameObject& go = Make("Letter");
  engine::GameObject& owner = Make("Owner");
  auto& mover = go.AddComponent<MovingItem>();
  bool called = false;
  mover.Move2Target(Vector3{4, 0, 0}, false,
                    MovingItem::OnMoveOver::Owned(&owner, "landed", [&](MovingItem*) { called = true; }), 0.25f, 0,
                    false);
  // One frame of two, so the letter is at (2, 0, 0) when it is switched off. The five frames that
  // follow do not count towards the time: after reactivation it still takes one frame to arrive
  // and one more to end.
  Step(1, 0.125f);
  go.SetActive(false);
  Step(5, 0.125f);
  EXPECT_EQ(go.transform().position(), (Vector3{2, 0, 0})) << "paused while inactive";
  go.SetActive(true);
  // Destroyed before the callback frame, so the ending move finds an Owned callback without its
  // owner. Callbacks made with Forever have no owner to lose.
  engine::DestroyImmediate(&owner);
  Step(1, 0.125f);
  EXPECT_EQ(go.transform().position(), (Vector3{4, 0, 0}));
  Step(1, 0.125f);
  EXPECT_FALSE(called);
  EXPECT_FALSE(mover.mEnable) << "the move ends even though nobody hears of it";
}

TEST_F(MotionTest, ACallbackMayStartTheNextStepOrDestroyTheObject) {
  engine::GameObject& go = Make("Letter");
  auto& mover = go.AddComponent<MovingItem>();
  std::vector<int> landed;
  MovingItem::OnMoveOver next = MovingItem::OnMoveOver::Forever([&](MovingItem* m) {
    landed.push_back(frame);
    if (landed.size() == 1) {
      // Hands the running callback back to the component as the callback of the next move, so it
      // is replaced while it is being executed. Each move takes one frame to arrive and one to
      // call back, which gives frames 2 and 4.
      m->Move2Target(Vector3{0, 2, 0}, false, m->mCallback, 0.125f, 0, false);
    } else {
      // Destroys the component from within its own callback. The loop below runs on to frame 6, so
      // anything still active on the destroyed object would show.
      engine::DestroyImmediate(&m->gameObject());
    }
  });
  mover.Move2Target(Vector3{2, 0, 0}, false, next, 0.125f, 0, false);
  for (int i = 0; i < 6; ++i) Frame(0.125f);
  EXPECT_EQ(landed, (std::vector<int>{2, 4}));
}

// ---------------------------------------------------------------- RotateAroundItem

TEST_F(MotionTest, AnImmediateTurnFollowsTheFlagsAxisAndCallsBackAtOnce) {
  struct Case {
    bool isClock;
    float angle;
    Vector3 position;  // of an object at (1, 0, 0) turned about the origin
    float z;           // its world z angle afterwards
  };
  const Case cases[] = {
      {true, 90, {0, 1, 0}, 90},     // counter-clockwise on screen
      {false, 90, {0, -1, 0}, -90},  // clockwise
      {true, -90, {0, -1, 0}, -90},
      {false, 180, {-1, 0, 0}, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.isClock ? "clock " : "not clock ") + std::to_string(c.angle));
    engine::ResetEngine();
    engine::GameObject& go = Make("Board", {1, 0, 0});
    auto& turn = go.AddComponent<RotateAroundItem>();
    int calls = 0;
    // Counts a call only if it passes this component. No frame is stepped before the check, so the
    // callback has to run inside BeginRotate.
    turn.BeginRotate(Vector3{0, 0, 0}, c.angle, 0, c.isClock,
                     RotateAroundItem::OnOver::Forever([&](RotateAroundItem* r) { calls += r == &turn; }));
    EXPECT_EQ(calls, 1);
    ExpectNear(go.transform().position(), c.position);
    // Compares rotations instead of angle numbers: the last case turns by -180 and expects 180,
    // which is the same rotation under two names.
    EXPECT_LT(engine::Quaternion::Angle(go.transform().rotation(), engine::Quaternion::Euler(0, 0, c.z)), 1e-2f);

    // The object variant turns about the given object's position at once, too.
    engine::GameObject& pivot = Make("Anchor", {1, 1, 0});
    engine::GameObject& other = Make("Other", {2, 1, 0});
    other.AddComponent<RotateAroundItem>().BeginRotate(&pivot.transform(), c.angle, 0, c.isClock, {});
    // The object starts one unit to the right of the pivot at (1, 1, 0), so the expected place is
    // the one of the point variant shifted by the pivot.
    ExpectNear(other.transform().position(), c.position + Vector3{1, 1, 0});
  }
}

TEST_F(MotionTest, ATimedTurnAboutAPointEndsOnTheExactRotationButKeepsTheStepsOrbitAndCallsBackThatFrame) {
  struct Case {
    float dt;
    int endFrame;
  };
  // 1 s at 0.125 s frames: steps on frames 1 to 7, the end on frame 8. At 0.1 s frames ten 0.1f add up
  // to just over 1, so the end comes on frame 10 after nine steps.
  const Case cases[] = {{0.125f, 8}, {0.1f, 10}};
  for (const Case& c : cases) {
    for (bool isClock : {true, false}) {
      SCOPED_TRACE(std::to_string(c.dt) + (isClock ? " clock" : " not clock"));
      engine::ResetEngine();
      frame = 0;
      engine::GameObject& go = Make("Board", {3, 0, 0});
      auto& turn = go.AddComponent<RotateAroundItem>();
      int calledAt = 0;
      turn.BeginRotate(Vector3{2, 0, 0}, 90, 1, isClock,
                       RotateAroundItem::OnOver::Forever([&](RotateAroundItem*) { calledAt = frame; }));
      // For this component isClock true means a growing z angle, which is counter-clockwise on
      // screen.
      const float sign = isClock ? 1.0f : -1.0f;
      while (frame < c.endFrame - 1) Frame(c.dt);
      EXPECT_EQ(calledAt, 0);
      EXPECT_TRUE(turn.m_canRotate);
      EXPECT_NEAR(SignedZ(go.transform()), sign * 90 * c.dt * static_cast<float>(frame), 1e-3f) << "steps of angle/time*dt";
      Frame(c.dt);
      EXPECT_EQ(calledAt, c.endFrame);
      EXPECT_FALSE(turn.m_canRotate);
      // Exact, because the end frame sets the final rotation instead of adding one more step;
      // rounding from the earlier steps must not remain.
      EXPECT_EQ(go.transform().localEulerAngles(), engine::Quaternion::Euler(0, 0, sign * 90).eulerAngles());
      // The end frame adds no turn of the position: it stays where the steps took it.
      const float stepped = 90 * c.dt * static_cast<float>(c.endFrame - 1) * engine::Mathf::Deg2Rad;
      ExpectNear(go.transform().position(), Vector3{2 + std::cos(stepped), sign * std::sin(stepped), 0}, 1e-3f);
      Frame(c.dt);
      EXPECT_EQ(calledAt, c.endFrame) << "once";
    }
  }
}

TEST_F(MotionTest, ATimedTurnOfTheObjectVariantTurnsInPlaceToStartPlusAxisTimesAngle) {
  engine::GameObject& go = Make("Fan", {4, 4, 0});
  go.transform().set_localEulerAngles({0, 0, 30});
  engine::GameObject& anchor = Make("Anchor", {0, 0, 0});
  auto& turn = go.AddComponent<RotateAroundItem>();
  int calls = 0;
  turn.BeginRotate(&anchor.transform(), 90, 0.5f, false,
                   RotateAroundItem::OnOver::Forever([&](RotateAroundItem*) { ++calls; }));
  // Without isClock the axis points along -z, so the end angle is 30 - 90 = -60.
  EXPECT_EQ(turn.m_endRotation, (Vector3{0, 0, -60}));
  Step(2, 0.125f);
  // Two frames are half of the 0.5 s, hence half of the 90 degrees.
  EXPECT_NEAR(SignedZ(go.transform()), 30 - 45, 1e-3f);
  engine::DestroyImmediate(&anchor);  // the turn is about the object's own axis: the anchor is not needed
  Step(2, 0.125f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(go.transform().position(), (Vector3{4, 4, 0}));
  EXPECT_NEAR(SignedZ(go.transform()), -60, 1e-3f);

  // A later turn about a point swings round that point, not about the object's own axis.
  turn.BeginRotate(Vector3{4, 0, 0}, 90, 0.5f, true, {});
  // Four frames use up the 0.5 s; the fifth shows that nothing turns after the end.
  Step(5, 0.125f);
  // Three steps of 22.5 degrees swing the position; the end frame sets only the rotation.
  const float swung = (90 + 67.5f) * engine::Mathf::Deg2Rad;
  ExpectNear(go.transform().position(), Vector3{4 + 4 * std::cos(swung), 4 * std::sin(swung), 0}, 1e-3f);
  EXPECT_NEAR(SignedZ(go.transform()), 30, 1e-3f);
}

TEST_F(MotionTest, ANewTurnReplacesTheOneInProgressAndItsCallback) {
  engine::GameObject& go = Make("Board");
  auto& turn = go.AddComponent<RotateAroundItem>();
  std::vector<std::string> calls;
  turn.BeginRotate(Vector3{}, 90, 1, true, RotateAroundItem::OnOver::Forever([&](RotateAroundItem*) { calls.push_back("first"); }));
  Step(2, 0.125f);
  turn.BeginRotate(Vector3{}, 0, 0, true, RotateAroundItem::OnOver::Forever([&](RotateAroundItem*) { calls.push_back("now"); }));
  // The first turn had six frames left, so ten are enough for it to finish and call back if it
  // were still running. The angle stays at the 22.5 degrees of its first two steps of 11.25.
  Step(10, 0.125f);
  EXPECT_EQ(calls, (std::vector<std::string>{"now"}));
  EXPECT_NEAR(SignedZ(go.transform()), 22.5f, 1e-3f) << "the immediate turn stopped the timed one";
}

// ---------------------------------------------------------------- RotatingItem

TEST_F(MotionTest, AnOrbitEndsOnTheFirstFrameThatFindsMoreThanItsAngleTurned) {
  // The end test comes before the step and asks for more than the angle. In the full turn, 36
  // steps of 10 degrees make 360, which is not enough; the 37th makes 370, and frame 38 finds it.
  // With angle 0 the first step is still taken.
  struct Case {
    const char* name;
    float angle, dt;
    bool isClock;
    Vector3 start;
    int endFrame;
  };
  const Case cases[] = {
      // 6.25 degrees a frame: 14 steps make 87.5, 15 make 93.75, found at the start of frame 16.
      {"90 at 0.0625 s, clockwise", 90, 0.0625f, true, {}, 16},
      {"90 at 0.0625 s, counter-clockwise", 90, 0.0625f, false, {}, 16},
      // Exactly 10 degrees a frame: 90 after nine steps is not more than 90; frame 11 ends it.
      {"90 at 0.1 s", 90, 0.1f, true, {}, 11},
      {"0 ends on the frame after the first step", 0, 0.1f, false, {}, 2},
      // The turned angle is summed, so a full turn ends and a turned start does not end at once.
      {"360 ends after a full turn", 360, 0.1f, false, {}, 38},
      {"clockwise from a start turned 30", 90, 0.0625f, true, {0, 0, 30}, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ResetEngine();
    frame = 0;
    engine::GameObject& center = Make("Center", {1, 1, 0});
    engine::GameObject& go = Make("Cell", {2, 1, 0});
    go.transform().set_eulerAngles(c.start);
    auto& orbit = go.AddComponent<RotatingItem>();
    int calledAt = 0;
    // A call that passes a different component records a number 100 too high, so one check of
    // calledAt covers both the frame and the argument.
    orbit.RotateAroundTarget(&center.transform(), c.angle, c.isClock,
                             RotatingItem::OnRotateOver::Forever([&](RotatingItem* r) { calledAt = frame + 100 * (r != &orbit); }));
    Frame(c.dt);
    const float firstY = go.transform().position().y - 1;
    // The cell starts to the right of its centre, so its first step shows the direction. Here
    // isClock true is clockwise, the reverse of RotateAroundItem with a positive angle; do not
    // carry the flag from one to the other.
    EXPECT_TRUE(c.isClock ? firstY < 0 : firstY > 0) << "clockwise on screen goes down from the right";
    while (frame < c.endFrame + 3) Frame(c.dt);
    EXPECT_EQ(calledAt, c.endFrame);
    EXPECT_FALSE(orbit.mEnable);
    // The end frame adds no turn, so there is one step fewer than frames: 15 steps of 6.25 degrees
    // leave Turned at 93.75, past the 90 asked for.
    const float steps = static_cast<float>(c.endFrame - 1);
    EXPECT_NEAR(orbit.Turned(), steps * orbit.mSpeed * c.dt, 1e-2f);
    EXPECT_NEAR(Vector3::Distance(go.transform().position(), center.transform().position()), 1, 1e-4f);
  }
}

TEST_F(MotionTest, AnOrbitFollowsItsTargetAndKeepsItsLastPlaceWhenTheTargetIsDestroyed) {
  engine::GameObject& center = Make("Center", {0, 0, 0});
  engine::GameObject& go = Make("Cell", {1, 0, 0});
  auto& orbit = go.AddComponent<RotatingItem>();
  int calls = 0;
  orbit.RotateAroundTarget(&center.transform(), 90, false, RotatingItem::OnRotateOver::Forever([&](RotatingItem*) { ++calls; }));
  Step(1, 0.0625f);
  center.transform().set_position({0, 5, 0});
  // The test moves the cell along with its centre to keep the radius at 1. An orbit that still
  // went round the old centre would change the distance to the new one.
  go.transform().set_position(go.transform().position() + Vector3{0, 5, 0});
  Step(1, 0.0625f);
  EXPECT_NEAR(Vector3::Distance(go.transform().position(), {0, 5, 0}), 1, 1e-4f) << "about the target's new place";
  engine::DestroyImmediate(&center);
  // Two of the sixteen frames are done, so twenty more carry the orbit well past its end.
  Step(20, 0.0625f);
  EXPECT_EQ(calls, 1) << "the orbit still ends";
  EXPECT_NEAR(Vector3::Distance(go.transform().position(), {0, 5, 0}), 1, 1e-4f);
}

// ---------------------------------------------------------------- ScaleItem

TEST_F(MotionTest, AScalingCallsBackOnTheFrameItsTimeIsUpWithoutWritingTheScaleThen) {
  // In the first case 0.3 s at 0.1 s frames gives 0.9 and 0.8, and frame 3 leaves 0.8, not 0.7. In
  // the second, the frame that passes the delay has 0.125 s left over, a quarter of 0.5 s, so the
  // scale is already 1 + 0.5 * 0.25 = 1.125.
  struct Case {
    const char* name;
    float end, time, delay, dt;
    std::vector<float> scales;  // per frame until the end frame, which is the last entry
  };
  // The end frame writes no scale: the object keeps the last frame's value before the time was up, and
  // callers that need the end factor set it in the callback.
  const Case cases[] = {
      {"0.7 in 0.3 s", 0.7f, 0.3f, 0, 0.1f, {0.9f, 0.8f, 0.8f}},
      // The delay is passed on frame 3 (0.375 > 0.25) and the remainder scales in that same frame.
      {"1.5 in 0.5 s after 0.25 s", 1.5f, 0.5f, 0.25f, 0.125f, {1, 1, 1.125f, 1.25f, 1.375f, 1.375f}},
      {"time 0", 2, 0, 0, 0.1f, {1}},
      {"time 0 after a delay", 2, 0, 0.15f, 0.1f, {1, 1}},
      {"not-a-number time", 3, std::numeric_limits<float>::quiet_NaN(), 0, 0.1f, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ResetEngine();
    frame = 0;
    engine::GameObject& go = Make("Element");
    auto& scale = go.AddComponent<Orv::ScaleItem>();
    int calledAt = 0;
    scale.BeginScale(c.end, c.time, c.delay, engine::Action::Forever([&] { calledAt = frame; }));
    for (float expected : c.scales) {
      Frame(c.dt);
      EXPECT_NEAR(go.transform().localScale().x, expected, kNear) << "frame " << frame;
      EXPECT_EQ(go.transform().localScale().x, go.transform().localScale().z);
    }
    EXPECT_EQ(calledAt, static_cast<int>(c.scales.size()));
    EXPECT_FALSE(scale.m_canScale);
    Frame(c.dt);
    EXPECT_EQ(calledAt, static_cast<int>(c.scales.size())) << "once";
    EXPECT_NEAR(go.transform().localScale().x, c.scales.back(), kNear) << "nothing written after the end";
  }
}

TEST_F(MotionTest, AScalingWithoutACallbackKeepsThePreviousOneAndSkipsItWhenItsOwnerIsGone) {
  engine::GameObject& go = Make("Letter");
  engine::GameObject& owner = Make("Cell");
  auto& scale = go.AddComponent<Orv::ScaleItem>();
  std::vector<std::string> calls;
  // A pulse: up to 1.2, then back to 1 from the callback without a callback of its own.
  scale.BeginScale(1.2f, 0.25f, 0, engine::Action::Owned(&owner, "pulse", [&] {
                     calls.push_back("up");
                     // Needs the size check: the nested scaling keeps this same callback, so
                     // without the check its end would start another scaling, and so on without
                     // end.
                     if (calls.size() == 1) scale.BeginScale(1, 0.25f);
                   }));
  Step(2, 0.125f);
  EXPECT_EQ(calls, (std::vector<std::string>{"up"}));
  Step(1, 0.125f);
  // The first scaling's end frame wrote nothing, so the second one starts from the 1.1 of frame 1.
  EXPECT_NEAR(go.transform().localScale().x, 1.05f, kNear) << "the second scaling starts from 1.1";
  Step(1, 0.125f);
  EXPECT_EQ(calls, (std::vector<std::string>{"up", "up"})) << "the kept callback ends the second scaling";
  // Frame 4 ends the second scaling and writes nothing, so the pulse stops at 1.05 and not at 1.
  EXPECT_NEAR(go.transform().localScale().x, 1.05f, kNear);

  // Starts without a callback, so the one belonging to the owner is still kept. With the owner
  // gone, the scaling ends normally and calls stays at two entries.
  scale.BeginScale(0.5f, 0.125f);
  engine::DestroyImmediate(&owner);
  Step(2, 0.125f);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_FALSE(scale.m_canScale);

  bool replaced = false;
  // Passing a callback does replace the kept one. A time of one frame is up on the first step, so
  // a single Step is enough.
  scale.BeginScale(1, 0.125f, 0, engine::Action::Forever([&] { replaced = true; }));
  Step(1, 0.125f);
  EXPECT_TRUE(replaced);
}

// ---------------------------------------------------------------- RotateModel

class RotateModelTest : public MotionTest {
 protected:
  void SetUp() override {
    MotionTest::SetUp();
    // Makes (200, 200) the centre of the screen. From the camera at z -10, the ray through that
    // point runs along the z axis and meets the model at the origin.
    engine::Screen::SetSize(400, 400);
    engine::GameObject& camObj = Make("CharacterCamera", {0, 0, -10});
    camera = &camObj.AddComponent<engine::Camera>();
    model = &Make("Avatar");
    rotate = &model->AddComponent<RotateModel>();
    collider = &model->AddComponent<engine::BoxCollider>();
    collider->size = {2, 2, 2};
  }
  // As the desktop window does: the left button and finger 0 together.
  static void Press(engine::Vector2 at) {
    // Both kinds of input have to be queued for each press, drag and release, so the component
    // sees one gesture in two forms and must not turn twice for it.
    engine::Input::QueueMouseButton(0, true, at);
    engine::Input::QueueTouch(0, at, engine::TouchPhase::Began);
  }
  static void Drag(engine::Vector2 to) {
    engine::Input::QueueMouseMove(to);
    engine::Input::QueueTouch(0, to, engine::TouchPhase::Moved);
  }
  static void Release(engine::Vector2 at) {
    engine::Input::QueueMouseButton(0, false, at);
    engine::Input::QueueTouch(0, at, engine::TouchPhase::Ended);
  }
  float Yaw() const {
    float y = model->transform().localEulerAngles().y;
    // Brings the angle into (-180, 180], so a drag to the right reads as -75 and not as 285.
    return y > 180 ? y - 360 : y;
  }
  engine::Camera* camera = nullptr;
  engine::GameObject* model = nullptr;
  RotateModel* rotate = nullptr;
  engine::BoxCollider* collider = nullptr;
};

TEST_F(RotateModelTest, ADragTurnsTheModelOnlyWhenThePressWentDownOnIt) {
  const engine::Vector2 onModel{200, 200}, offModel{10, 10};
  struct Case {
    const char* name;
    bool withCamera;
    engine::Vector2 pressAt;
    bool secondFinger;
    float yaw;  // after three frames of 20 px to the right at 0.125 s frames
  };
  // Each frame: -(20 px * 0.1) * 100 * 0.125 = -25 degrees.
  const Case cases[] = {
      {"press on the model", true, onModel, false, -75},
      {"press beside the model, then over it", true, offModel, false, 0},
      {"no camera", false, onModel, false, 0},
      {"two fingers", true, onModel, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one engine and one model, so the turn and the armed flag of the previous
    // case are cleared by hand.
    model->transform().set_localRotation({});
    rotate->canRotate = false;
    rotate->RayCamera = c.withCamera ? camera : nullptr;
    Press(c.pressAt);
    if (c.secondFinger) engine::Input::QueueTouch(1, {300, 300}, engine::TouchPhase::Began);
    Step(1, 0.125f);
    // The second finger does not keep the press from arming the turn; it keeps the drag that
    // follows from turning the model.
    EXPECT_EQ(rotate->canRotate, c.withCamera && c.pressAt == onModel);
    // For the press beside the model, the drag starts at x 180 and then passes over the centre at
    // 200, which shows that the place of the press decides and not the place of the drag.
    engine::Vector2 at = c.pressAt == onModel ? onModel : engine::Vector2{180, 200};
    for (int i = 0; i < 3; ++i) {
      at = at + engine::Vector2{20, 0};
      Drag(at);
      Step(1, 0.125f);
    }
    EXPECT_NEAR(Yaw(), c.yaw, 1e-3f);
    EXPECT_NEAR(model->transform().localEulerAngles().x, 0, 1e-3f);
    Release(at);
    if (c.secondFinger) engine::Input::QueueTouch(1, {300, 300}, engine::TouchPhase::Ended);
    Step(1, 0.125f);
    EXPECT_FALSE(rotate->canRotate) << "the release disarms";
    // A drag after the release, without a new press, turns nothing.
    const float before = Yaw();
    Drag(at + engine::Vector2{40, 0});
    Step(1, 0.125f);
    EXPECT_NEAR(Yaw(), before, 1e-3f);
    // Ends the stray drag, so the next case starts with no button or finger down.
    Release(at);
    Step(1, 0.125f);
  }
}

TEST_F(RotateModelTest, TheColliderFollowsTheModelsPlaceAndSize) {
  rotate->RayCamera = camera;
  struct Case {
    Vector3 modelPos;
    Vector3 modelScale;
    Vector3 size;
    bool hit;
  };
  // The ray through the screen's centre runs along +z from the camera at (0, 0, -10).
  const Case cases[] = {
      {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, true},
      {{1.5f, 0, 0}, {1, 1, 1}, {2, 2, 2}, false},
      {{1.5f, 0, 0}, {2, 2, 2}, {2, 2, 2}, true},
      {{0, 0, -20}, {1, 1, 1}, {2, 2, 2}, false},  // behind the camera
  };
  // A box of size 2 at x 1.5 spans 0.5 to 2.5 and misses the ray at x 0; at scale 2 it spans -0.5
  // to 3.5 and is hit. No frame runs between the change and the check, so the hit test has to use
  // the current transform.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.modelPos.x << "," << c.modelPos.z << " scale " << c.modelScale.x);
    model->transform().set_position(c.modelPos);
    model->transform().set_localScale(c.modelScale);
    collider->size = c.size;
    EXPECT_EQ(rotate->HitsCollider(camera->ScreenPointToRay({200, 200, 0})), c.hit);
  }
  // Only a collider of the model itself arms the turn: one of another object in the way does not.
  model->transform().set_position({0, 0, 0});
  model->transform().set_localScale({1, 1, 1});
  // With the model's own collider off, the wall is the only thing the ray could meet, so a true
  // result here would mean that a foreign collider counts.
  collider->set_enabled(false);
  engine::GameObject& other = Make("Wall", {0, 0, -2});
  other.AddComponent<engine::BoxCollider>().size = {4, 4, 0.5f};
  EXPECT_FALSE(rotate->HitsCollider(camera->ScreenPointToRay({200, 200, 0})));
  collider->set_enabled(true);
  EXPECT_TRUE(rotate->HitsCollider(camera->ScreenPointToRay({200, 200, 0}))) << "behind the wall, still hit";
}

}  // namespace
}  // namespace yelvo::test
