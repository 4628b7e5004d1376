/*
 * Checks on which engine frame coroutine routines resume, and what ends them early. A Host
 * component supplies small routines that leave traces in its log or in resumedAt; a test starts
 * one with StartRoutine, advances frames with Step and compares the traces. Starting runs the body
 * at once up to its first wait, so entries can appear before any Step.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

using namespace engine;
using yelvo::test::EngineTest;

namespace {

struct Host : Component {
  std::vector<std::string> log;
  // Stays -1 while the wait is unfinished, a value that matches no expected frame.
  int64_t resumedAt = -1;

  Routine WaitSeconds(float s) {
    co_await WaitForSeconds(s);
    resumedAt = Time::frameCount();
  }
  Routine Ticker() {
    // The loop has no exit, so this routine ends only from outside: when it is stopped, or its
    // host is disabled, deactivated or destroyed.
    for (int i = 0;; ++i) {
      log.push_back("tick " + std::to_string(i));
      co_await NextFrame{};
    }
  }
  Routine Child() {
    log.push_back("child begin");
    co_await NextFrame{};
    log.push_back("child end");
  }
  Routine Parent() {
    log.push_back("parent begin");
    co_await Child();
    log.push_back("parent after child");
  }
  Routine EndOfFrameThenMark() {
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame " + std::to_string(Time::frameCount()));
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
};

class RoutineTest : public EngineTest {
 protected:
  Host& MakeHost() { return GameObject::Create("Host").AddComponent<Host>(); }
};

TEST_F(RoutineTest, SecondsResumeOnTheFrameTheFloatSumReachesTheTarget) {
  struct Case {
    float wait, dt;
    int64_t frame;  // frame count at resumption; started before frame 1
  } cases[] = {
      {0.3f, 0.1f, 3},   // 0.1f+0.1f+0.1f rounds to exactly 0.3f
      {0.2f, 0.02f, 11},       // ten 0.02f sum to 0.199999973f: one frame more
      {1.0f, 1.0f / 60, 61},   // sixty frames at 60 fps sum to 0.999999702f
      {0.0f, 0.1f, 1},   // zero seconds still waits for the next frame
      {1.0f, 0.25f, 4},
  };
  for (const Case& c : cases) {
    // Resumption is compared with an absolute frame count, so each case has to start again from
    // frame zero.
    ResetEngine();
    float sum = 0;
    int expected = 0;
    // Repeats the wait in float, one addition per frame. The second condition forces one pass for
    // a zero wait, giving 1; for 1.0f at 0.25f the sum reaches the target after 4.
    while (sum < c.wait || expected == 0) {
      sum += c.dt;
      ++expected;
    }
    ASSERT_EQ(expected, c.frame) << "case table disagrees with float arithmetic for " << c.wait;
    Host& h = MakeHost();
    h.StartRoutine(h.WaitSeconds(c.wait));
    // Two spare frames let a late resumption record its real frame number, so a failure shows that
    // number rather than -1.
    Step(c.frame + 2, c.dt);
    EXPECT_EQ(h.resumedAt, c.frame) << c.wait << " at " << c.dt;
  }
}

TEST_F(RoutineTest, StartRunsToFirstWaitAndStopsWhenHostIsDeactivatedOrDisabled) {
  Host& h = MakeHost();
  h.StartRoutine(h.Ticker());
  EXPECT_EQ(h.log, (std::vector<std::string>{"tick 0"}));
  Step(2);
  EXPECT_EQ(h.log.size(), 3u);
  h.gameObject().SetActive(false);
  h.gameObject().SetActive(true);
  Step(2);
  EXPECT_EQ(h.log.size(), 3u) << "deactivation stopped the routine for good";

  h.StartRoutine(h.Ticker());
  h.set_enabled(false);
  h.set_enabled(true);
  Step(2);
  // Three old entries plus the "tick 0" written at once by the second start make four; the two
  // steps add none.
  EXPECT_EQ(h.log.size(), 4u) << "disabling the host stops its routines too";
}

TEST_F(RoutineTest, NestedRoutineResumesParentWhenChildEnds) {
  Host& h = MakeHost();
  h.StartRoutine(h.Parent());
  EXPECT_EQ(h.log, (std::vector<std::string>{"parent begin", "child begin"}));
  Step();
  EXPECT_EQ(h.log, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent after child"}));
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrame) {
  Host& h = MakeHost();
  struct Starter : Component {
    Host* host = nullptr;
    void Update() override {
      // Starting from Update in frame 2 puts the wait in the middle of a frame, so a resumption
      // one frame late would log 3.
      if (host && Time::frameCount() == 2) host->StartRoutine(host->EndOfFrameThenMark());
    }
  };
  auto& s = GameObject::Create("S").AddComponent<Starter>();
  s.host = &h;
  Step(3);
  EXPECT_EQ(h.log, (std::vector<std::string>{"end of frame 2"}));
}

TEST_F(RoutineTest, StopRoutineAndDestroyEndIt) {
  Host& h = MakeHost();
  RoutineRef r = h.StartRoutine(h.Ticker());
  EXPECT_TRUE(r.Running());
  h.StopRoutine(r);
  EXPECT_FALSE(r.Running());
  Step();
  EXPECT_EQ(h.log.size(), 1u);
  RoutineRef r2 = h.StartRoutine(h.Ticker());
  DestroyImmediate(&h.gameObject());
  EXPECT_FALSE(r2.Running());
  // Steps once more with the host gone, to show that the frame loop no longer touches the routine.
  // The log died with the host, so it is not read here.
  Step();
}

TEST_F(RoutineTest, ExceptionInRoutineIsLoggedAndEndsOnlyThatRoutine) {
  Host& h = MakeHost();
  h.StartRoutine(h.Throws());
  h.StartRoutine(h.Ticker());
  yelvo::test::ExpectErrors quiet;
  Step(2);
  EXPECT_EQ(quiet.Count(), 1);
  // The ticker logs 0 at its start, then 1 and 2, although the other routine threw during the
  // first of these frames.
  EXPECT_EQ(h.log.size(), 3u);
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
  Host& h = MakeHost();
  bool flag = true;
  struct W : Component {
    int done = 0;
    Routine Run(bool* f) {
      co_await WaitUntil([f] { return *f; });
      done = static_cast<int>(Time::frameCount());
    }
  };
  auto& w = h.gameObject().AddComponent<W>();
  w.StartRoutine(w.Run(&flag));
  // The flag is already true, yet the routine has not passed its wait: a satisfied condition does
  // not let it run on inside StartRoutine.
  EXPECT_EQ(w.done, 0);
  Step();
  EXPECT_EQ(w.done, 1);
}

}  // namespace

namespace {
TEST_F(RoutineTest, WaitConditionMayOwnSharedState) {
  struct W : Component {
    bool done = false;
    Routine Run(std::shared_ptr<int> counter) {
      // Built as a named local first: GCC 12 can destroy a temporary of the co_await expression
      // twice, which would release the lambda's capture one time too many.
      WaitUntil wait([counter] { return ++*counter >= 3; });
      co_await wait;
      done = true;
    }
  };
  auto counter = std::make_shared<int>(0);
  auto& w = GameObject::Create("W").AddComponent<W>();
  w.StartRoutine(w.Run(counter));
  // The condition counts its own calls and holds on the third, so five frames leave room to spare.
  Step(5);
  EXPECT_TRUE(w.done);
  EXPECT_EQ(counter.use_count(), 1) << "the routine released its share exactly once";
}
}  // namespace
