// Tween clock, sequences, loops and lifetimes, stepped at a fixed 0.1 s frame.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;
using namespace engine::tween;

// Runs tweens on fresh transforms and reads back positions, scales, callback counts and handles.
// Each test builds its tweens through the DO functions, a Sequence or DelayedCall, moves the clock
// with Step, and compares the result with the expected one. Where a value is checked in mid-flight
// the ease is Linear, so it equals the start plus the change times the elapsed share. Tests that
// loop over several cases call ResetEngine first in each round, because the engine's state is
// shared between rounds.
class TweenTest : public yelvo::test::EngineTest {
 protected:
  Transform& NewTransform(const char* name = "T") { return GameObject::Create(name).transform(); }
  static float X(const Transform& t) { return t.localPosition().x; }
};

TEST_F(TweenTest, SequenceAppendJoinInsertAndCallbacksFollowTheTimeLine) {
  Transform& t = NewTransform();
  std::vector<std::string> log;
  Sequence& s = NewSequence();
  s.Append(DOLocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear))         // 0 .. 0.5
      .Join(DOScale(t, 3, 0.2f).SetEase(Ease::Linear))              // 0 .. 0.2
      .Append(DOLocalMoveY(t, 4, 0.2f).SetEase(Ease::Linear))       // 0.5 .. 0.7
      .Insert(0.3f, DOLocalMoveZ(t, -2, 0.2f).SetEase(Ease::Linear))  // 0.3 .. 0.5
      .InsertCallback(0.3f, [&] { log.push_back("at 0.3"); })
      .AppendInterval(0.1f)
      .AppendCallback([&] { log.push_back("at end"); })
      .OnComplete([&] { log.push_back("complete"); });
  // The sequence kills itself when it completes, so the end is checked through this handle and not
  // through the reference.
  TweenHandle h = s;

  // One row is the state expected after that frame; logSize is the running count of callbacks, not
  // the count for the frame.
  struct Frame {
    int frame;
    float x, y, z, scale;
    size_t logSize;
  };
  // Scale runs from 1 to 3 in 0.2 s, so frame 1 shows 1 + 2 * 0.5 = 2. z runs from 0.3 to 0.5, so
  // frame 4 shows -2 * 0.5 = -1. The interval stretches the end from 0.7 to 0.8, which is why
  // frame 7 adds no log entry and frame 8 adds two.
  const Frame frames[] = {
      {1, 2, 0, 0, 2, 0},  {2, 4, 0, 0, 3, 0},  {3, 6, 0, 0, 3, 1},  {4, 8, 0, -1, 3, 1},
      {5, 10, 0, -2, 3, 1}, {6, 10, 2, -2, 3, 1}, {7, 10, 4, -2, 3, 1}, {8, 10, 4, -2, 3, 3},
  };
  for (const Frame& f : frames) {
    Step(1);
    Vector3 p = t.localPosition();
    EXPECT_NEAR(p.x, f.x, 1e-4f) << "frame " << f.frame;
    EXPECT_NEAR(p.y, f.y, 1e-4f) << "frame " << f.frame;
    EXPECT_NEAR(p.z, f.z, 1e-4f) << "frame " << f.frame;
    EXPECT_NEAR(t.localScale().x, f.scale, 1e-4f) << "frame " << f.frame;
    EXPECT_EQ(log.size(), f.logSize) << "frame " << f.frame;
  }
  // The callback appended at 0.8 and the completion fall on the same frame; the appended one has
  // to come first.
  EXPECT_EQ(log, (std::vector<std::string>{"at 0.3", "at end", "complete"}));
  EXPECT_FALSE(h) << "auto-killed after completing";
}

TEST_F(TweenTest, LongFrameRendersEveryPassedTweenInOrderAndCarriesTheRest) {
  Transform& t = NewTransform();
  int firstDone = 0;
  Sequence& s = NewSequence();
  // Placed out of order on purpose: the time line, not the order of the calls, decides.
  s.Insert(0.2f, DOLocalMoveX(t, 0, 0.2f).SetEase(Ease::Linear))
      .Insert(0, DOLocalMoveX(t, 10, 0.2f).SetEase(Ease::Linear).OnComplete([&] { ++firstDone; }));
  // One frame of 0.3 s passes the whole first move (0 to 0.2) and half of the second (0.2 to 0.4).
  // The first must still be rendered to its end, or the second would read a wrong start value.
  Step(1, 0.3f);
  EXPECT_EQ(firstDone, 1);
  // The second move starts from where the first ended (10) and is 0.1 s in.
  EXPECT_NEAR(X(t), 5.0f, 1e-4f);
  // The clock would now be at 0.6, past the end at 0.4, so the value stops at the target.
  Step(1, 0.3f);
  EXPECT_NEAR(X(t), 0.0f, 1e-6f);
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothRunAndTheLaterWritesLast) {
  Transform& t = NewTransform();
  DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear);
  DOLocalMoveX(t, -10, 1).SetEase(Ease::Linear);
  Step(1);
  // The second read its start after the first wrote 1.
  EXPECT_NEAR(X(t), 1 - 11 * 0.1f, 1e-4f);
  // A new tween on the same property does not replace the old one; both stay active.
  EXPECT_EQ(TotalActiveTweens(), 2);
  // On the last frame the first tween writes 10 and the second then writes -10, so the later one
  // decides the result.
  Step(9);
  EXPECT_NEAR(X(t), -10.0f, 1e-5f);
}

// Each way of ending is applied at 0.2 s of a 1 s move, where x is 2. Completing jumps to 10 and
// fires OnComplete and OnKill; a plain kill leaves x at 2 and fires OnKill alone. The callback
// inside the sequence, at 0.8 s, is skipped by the jump unless Complete is given true.
TEST_F(TweenTest, CompleteAndKillDifferInValuesAndCallbacks) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, so the sequence and the
    // target are passed in as arguments.
    void (*act)(Sequence&, Transform&);
    float x;
    int completes, kills, internal;
  };
  const Case cases[] = {
      {"Complete", [](Sequence& s, Transform&) { s.Complete(); }, 10, 1, 1, 0},
      {"Complete with callbacks", [](Sequence& s, Transform&) { s.Complete(true); }, 10, 1, 1, 1},
      {"Kill", [](Sequence& s, Transform&) { s.Kill(); }, 2, 0, 1, 0},
      {"Kill completing", [](Sequence& s, Transform&) { s.Kill(true); }, 10, 1, 1, 0},
      {"Complete by target", [](Sequence&, Transform& t) { Complete(t); }, 10, 1, 1, 0},
      {"Kill by target", [](Sequence&, Transform& t) { DOKill(t); }, 2, 0, 1, 0},
  };
  for (const Case& c : cases) {
    ResetEngine();
    Transform& t = NewTransform();
    int completes = 0, kills = 0, internal = 0;
    Sequence& s = NewSequence();
    // The target set here is what lets the two by-target cases find the sequence through t.
    s.Append(DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear))
        .InsertCallback(0.8f, [&] { ++internal; })
        .SetTarget(&t)
        .OnComplete([&] { ++completes; })
        .OnKill([&] { ++kills; });
    TweenHandle h = s;
    Step(2);
    c.act(s, t);
    EXPECT_FALSE(h) << c.name;
    // Ten more frames would carry a surviving sequence to its end, so the checks below also show
    // that it stays ended and that no callback fires a second time.
    Step(10);
    EXPECT_NEAR(X(t), c.x, 1e-4f) << c.name;
    EXPECT_EQ(completes, c.completes) << c.name;
    EXPECT_EQ(kills, c.kills) << c.name;
    EXPECT_EQ(internal, c.internal) << c.name;
  }
}

// A cycle lasts four frames. Restart shows 0 on frame 4, not 10, because that frame already
// belongs to the start of the next cycle; only the last cycle rests on 10. Yoyo runs back from 10
// to 0, and Incremental starts its second cycle at 10 and ends at 20.
TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float x[10];  // after frames 1..10
    // The endless case runs 1.0 s at 0.4 s a cycle, which is two and a half cycles, so two are
    // counted.
    int stepCompletes;
    bool complete;
  };
  const Case cases[] = {
      {"restart", 2, LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10, 10, 10}, 2, true},
      {"yoyo", 2, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0, 0}, 2, true},
      {"incremental", 2, LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 20, 20}, 2, true},
      {"yoyo for ever", -1, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5}, 2, false},
  };
  for (const Case& c : cases) {
    ResetEngine();
    Transform& t = NewTransform();
    int steps = 0;
    // With auto-kill off the finished tween stays alive, so the handle can still answer IsComplete
    // after the loop.
    Tweener& tw = DOLocalMoveX(t, 10, 0.4f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).SetAutoKill(false);
    tw.OnStepComplete([&] { ++steps; });
    TweenHandle h = tw;
    for (int f = 0; f < 10; ++f) {
      Step(1);
      EXPECT_NEAR(X(t), c.x[f], 1e-4f) << c.name << " frame " << f + 1;
    }
    EXPECT_EQ(steps, c.stepCompletes) << c.name;
    EXPECT_EQ(h.IsComplete(), c.complete) << c.name;
  }
}

// Loops of -1 have no last value to jump to, so Complete returns false and the tween plays on.
// Kill(true) must still end it.
TEST_F(TweenTest, EndlessLoopsCannotComplete) {
  Transform& t = NewTransform();
  TweenHandle h = DOScale(t, 1.03f, 0.7f).SetLoops(-1, LoopType::Yoyo);
  Step(3);
  EXPECT_FALSE(h.Complete());
  EXPECT_TRUE(h.IsPlaying());
  h.Kill(true);
  EXPECT_FALSE(h);
}

TEST_F(TweenTest, DelayPassesBeforeTheStartValueIsRead) {
  Transform& t = NewTransform();
  t.set_localPosition({1, 0, 0});
  int starts = 0;
  // The start value is read when the delay is over, not when the tween is made. The move therefore
  // runs from 6 to 11, and half way it stands at 6 + 5 * 0.5 = 8.5.
  DOLocalMoveX(t, 11, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
  Step(3);
  EXPECT_FLOAT_EQ(X(t), 1.0f);
  t.set_localPosition({6, 0, 0});  // moved during the delay: the tween starts from here
  Step(1);
  EXPECT_EQ(starts, 0);
  Step(1);  // the delay ends exactly at frame 5
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(X(t), 6.0f, 1e-5f);
  Step(5);
  EXPECT_NEAR(X(t), 8.5f, 1e-4f);
  Step(5);
  EXPECT_FLOAT_EQ(X(t), 11.0f);
  EXPECT_EQ(TotalActiveTweens(), 0);
}

// Four frames at a time scale of 0.5 give 0.2 s of scaled time, so a reaches 2, while b counts the
// full 0.4 s and reaches 4. At a time scale of 0 a stands still and b goes on.
TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  Transform& a = NewTransform("A");
  Transform& b = NewTransform("B");
  Time::set_timeScale(0.5f);
  DOLocalMoveX(a, 10, 1).SetEase(Ease::Linear);
  DOLocalMoveX(b, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
  Step(4);
  EXPECT_NEAR(X(a), 2.0f, 1e-4f);
  EXPECT_NEAR(X(b), 4.0f, 1e-4f);
  Time::set_timeScale(0);
  Step(2);
  EXPECT_NEAR(X(a), 2.0f, 1e-4f);
  EXPECT_NEAR(X(b), 6.0f, 1e-4f);
}

TEST_F(TweenTest, DelayedCallRunsOnUnscaledTimeByDefault) {
  Time::set_timeScale(0);
  int unscaled = 0, scaled = 0;
  DelayedCall(0.3f, [&] { ++unscaled; });
  // The last argument false puts this call on scaled time, which stands still here, so it does not
  // run in any of the 13 frames.
  DelayedCall(0.3f, [&] { ++scaled; }, false);
  Step(2);
  EXPECT_EQ(unscaled, 0);
  Step(1);
  EXPECT_EQ(unscaled, 1);
  Step(10);
  EXPECT_EQ(unscaled, 1);
  EXPECT_EQ(scaled, 0);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweensSilently) {
  GameObject& gone = GameObject::Create("Gone");
  Transform& kept = NewTransform("Kept");
  int completes = 0, seqEnd = 0;
  DOLocalMoveX(gone.transform(), 10, 1).OnComplete([&] { ++completes; });
  Sequence& s = NewSequence();
  // The lost tween and the kept one share the same 0.5 s, so the sequence has to go on past the
  // destroyed target for kept to reach 5 and the callback to run.
  s.Append(DOLocalMoveY(gone.transform(), 5, 0.5f)).Join(DOLocalMoveY(kept, 5, 0.5f));
  s.AppendCallback([&] { ++seqEnd; });
  Step(2);
  Destroy(&gone);
  Step(10);
  EXPECT_EQ(completes, 0);
  // Inside a sequence the lost tween just stops writing; the sequence and its callbacks go on.
  EXPECT_EQ(seqEnd, 1);
  EXPECT_FLOAT_EQ(kept.localPosition().y, 5.0f);
  EXPECT_EQ(Debug::ErrorCount(), 0);
  EXPECT_EQ(Debug::WarningCount(), 0);
  EXPECT_EQ(TotalActiveTweens(), 0);
}

// The exception must not leave the tween pass: it becomes one warning that carries its text, and
// the other tween still reaches its end on the next frame.
TEST_F(TweenTest, AnErrorInACallbackIsLoggedAndTheFrameGoesOn) {
  Transform& a = NewTransform("A");
  Transform& b = NewTransform("B");
  std::vector<std::string> warnings;
  uint64_t listener = Debug::AddListener([&](const std::string& m, const std::string&, LogType type) {
    if (type == LogType::Warning) warnings.push_back(m);
  });
  Debug::SetConsoleEcho(false);
  DOLocalMoveX(a, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
  DOLocalMoveX(b, 5, 0.2f).SetEase(Ease::Linear);
  Step(2);
  Debug::SetConsoleEcho(true);
  // The listener holds a reference to the local vector, so it is removed before the ASSERT below,
  // which leaves the test at once when it fails.
  Debug::RemoveListener(listener);
  ASSERT_EQ(warnings.size(), 1u);
  // rfind with position 0 can match at the very start only, so this tests for a prefix.
  EXPECT_EQ(warnings[0].rfind("GLIMMERIX :: An error inside", 0), 0u) << warnings[0];
  EXPECT_NE(warnings[0].find("boom"), std::string::npos);
  EXPECT_FLOAT_EQ(X(b), 5.0f);
  // The end value is written before OnComplete runs, so the throw does not cost the tween its last
  // step.
  EXPECT_FLOAT_EQ(X(a), 1.0f);
}

TEST_F(TweenTest, KillAndCompleteByTargetReachOnlyThatTargetsTweens) {
  Transform& t = NewTransform("T");
  Transform& u = NewTransform("U");
  DOScale(t, 2, 1).SetEase(Ease::Linear);
  DOLocalMoveX(t, 5, 1).SetEase(Ease::Linear);
  DOScale(u, 2, 1).SetEase(Ease::Linear);
  EXPECT_TRUE(IsTweening(t));
  Step(1);
  // Complete and DOKill return how many tweens they reached: the scale and the move on t here, the
  // one scale on u below.
  EXPECT_EQ(Complete(t), 2);
  EXPECT_FLOAT_EQ(t.localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(X(t), 5.0f);
  EXPECT_FALSE(IsTweening(t));
  EXPECT_TRUE(IsTweening(u));
  EXPECT_EQ(DOKill(u), 1);
  Step(3);
  // u was killed after one frame, at 1 + 1 * 0.1, and must hold that value through the later
  // frames.
  EXPECT_NEAR(u.localScale().x, 1.1f, 1e-5f);
  EXPECT_EQ(TotalActiveTweens(), 0);
}

TEST_F(TweenTest, TweensMadeDuringThePassStartNextFrame) {
  Transform& t = NewTransform();
  // The callback adds a tween while the pass is running. The new tween is not stepped in that same
  // pass, so y is still 0 after frame 1 and shows 1 after frame 2.
  DOLocalMoveX(t, 1, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
    DOLocalMoveY(t, 10, 1).SetEase(Ease::Linear);
  });
  Step(1);
  EXPECT_FLOAT_EQ(X(t), 1.0f);
  EXPECT_FLOAT_EQ(t.localPosition().y, 0.0f);
  Step(1);
  EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-5f);
}

TEST_F(TweenTest, NestedSequenceInAYoyoFiresCallbacksOnlyGoingForward) {
  Transform& t = NewTransform();
  int inner = 0;
  Sequence& in = NewSequence();
  in.Append(DOLocalMoveX(t, 10, 0.2f).SetEase(Ease::Linear)).AppendCallback([&] { ++inner; });
  Sequence& out = NewSequence();
  // The inner sequence fills 0 to 0.2 with its callback at 0.2, and the y move fills 0.2 to 0.4.
  // The second loop runs this backwards from 0.4 to 0.8 s, so it passes the callback again without
  // firing it.
  out.Append(in).Append(DOLocalMoveY(t, 4, 0.2f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
  const float xs[] = {5, 10, 10, 10, 10, 10, 5, 0};
  const float ys[] = {0, 0, 2, 4, 2, 0, 0, 0};
  for (int f = 0; f < 8; ++f) {
    Step(1);
    EXPECT_NEAR(X(t), xs[f], 1e-4f) << "frame " << f + 1;
    EXPECT_NEAR(t.localPosition().y, ys[f], 1e-4f) << "frame " << f + 1;
  }
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(TotalActiveTweens(), 0);
}

TEST_F(TweenTest, RestartLoopsRewindChildrenAndRefireCallbacks) {
  Transform& t = NewTransform();
  int atStart = 0;
  Sequence& s = NewSequence();
  // The callback at 0 fires once per cycle. Frame 2 ends the first cycle and opens the second, so
  // the count is already 2 while x is back at 0; the end of the last cycle adds nothing.
  s.InsertCallback(0, [&] { ++atStart; }).Append(DOLocalMoveX(t, 10, 0.2f).SetEase(Ease::Linear)).SetLoops(2);
  Step(1);
  EXPECT_EQ(atStart, 1);
  EXPECT_NEAR(X(t), 5, 1e-4f);
  Step(1);  // the first cycle ends and the second begins at 0
  EXPECT_EQ(atStart, 2);
  EXPECT_NEAR(X(t), 0, 1e-4f);
  Step(1);
  EXPECT_NEAR(X(t), 5, 1e-4f);
  Step(1);
  EXPECT_FLOAT_EQ(X(t), 10);
  EXPECT_EQ(atStart, 2);
}

TEST_F(TweenTest, ControlsPauseRewindAndRestart) {
  Transform& t = NewTransform();
  TweenHandle h = DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetAutoKill(false);
  Step(2);
  h.Pause();
  Step(3);
  EXPECT_NEAR(X(t), 2, 1e-4f);
  // Rewind puts the start value back at once, without a frame, and leaves the tween stopped;
  // Restart is what sets it going again.
  h.Rewind();
  EXPECT_FLOAT_EQ(X(t), 0);
  EXPECT_FALSE(h.IsPlaying());
  h.Restart();
  Step(10);
  EXPECT_TRUE(h.IsComplete());
  EXPECT_FLOAT_EQ(X(t), 10);
  EXPECT_TRUE(h.IsActive()) << "auto-kill off keeps it";
}

TEST_F(TweenTest, KillingFromInsideACallbackIsSafe) {
  Transform& t = NewTransform();
  int kills = 0;
  TweenHandle h = DOLocalMoveX(t, 10, 1).OnComplete([&] { DOKill(t); }).OnKill([&] { ++kills; });
  DOScale(t, 2, 0.1f).OnComplete([&] { KillAll(); });
  // The kill asked for inside OnComplete and the auto-kill after completion concern the same
  // tween, and OnKill must still run once.
  EXPECT_TRUE(h.Complete());  // outside the pass: OnComplete kills the completing tween's own target
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(h);
  Step(2);  // inside the pass: a callback kills everything
  EXPECT_EQ(TotalActiveTweens(), 0);
}

TEST_F(TweenTest, AddingARunningTweenToASequenceIsRefused) {
  // The error counter has to exist before the refused Append so that it sees the error.
  yelvo::test::ExpectErrors errors;
  Transform& t = NewTransform();
  Tweener& running = DOLocalMoveX(t, 1, 1);
  Step(1);
  Sequence& s = NewSequence();
  // A refused tween is left as it was: it does not enter the sequence and keeps playing by itself.
  s.Append(running);
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_EQ(s.ItemCount(), 0u);
  EXPECT_TRUE(running.IsPlaying());
}

}  // namespace
