#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace {
using Orv::ScheduleAction;
using Orv::TimeManager;

struct Run {
  int frame;
  float elapsed;
};

// A scene component that owns timers and notes each run with the frame it happened in.
class Ticker : public engine::Component {
 public:
  int* frame = nullptr;
  std::vector<Run> runs;
  std::function<void()> react;
  void OnTick(float elapsed) {
    runs.push_back({*frame, elapsed});
    if (react) react();
  }
  void OnOther(float elapsed) { runs.push_back({-*frame, elapsed}); }
};

class TimerTest : public yelvo::test::CoreTest {
 public:  // the tables of cases reach in

  TimeManager& tm() { return TimeManager::Instance(); }
  Ticker& MakeTicker(const char* name = "ticker") {
    auto& t = engine::GameObject::Create(name).AddComponent<Ticker>();
    t.frame = &frame;
    return t;
  }
  void Advance(int n, float dt) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      tm().Update(dt);
    }
  }
  int frame = 0;
};

struct TimerCase {
  const char* what;
  float duration;
  int repeatTimes;
  float delay;
  float dt;
  int frames;
  std::vector<int> runFrames;
  std::vector<float> elapsed;
  int emptyAfter;  // the frame after which the owner's list is empty (0: never within the frames)
};

TEST_F(TimerTest, FrameTablesAtAFixedStep) {
  const std::vector<TimerCase> cases = {
      {"once (ScheduleOnce's values)", 0, 1, -1, 0.1f, 4, {2}, {0.1f}, 3},
      {"repeat 0 is once", 0, 0, -1, 0.1f, 4, {2}, {0.1f}, 3},
      {"twice every 0.5 s at 0.2 s frames", 0.5f, 2, -1, 0.2f, 9, {4, 7}, {0.6f, 0.6f}, 8},
      {"once after a 0.3 s delay", 1, 1, 0.3f, 0.1f, 8, {4}, {0.3f}, 5},
      {"a delay, then every 0.5 s", 0.5f, 3, 0.25f, 0.25f, 9, {2, 4, 6}, {0.25f, 0.5f, 0.5f}, 7},
      {"a delay of 0 is no delay", 0.5f, 1, 0, 0.25f, 5, {3}, {0.5f}, 4},
      {"duration 0 runs at every advance", 0, -1, -1, 0.1f, 4, {2, 3, 4}, {0.1f, 0.1f, 0.1f}, 0},
      // The excess over the interval is dropped: 0.3 s frames tick every 1.2 s, not every second.
      {"for ever drifts with its frames", 1, -1, -1, 0.3f, 14, {5, 9, 13}, {1.2f, 1.2f, 1.2f}, 0},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    frame = 0;
    Ticker& t = MakeTicker();
    tm().Schedule(&t, engine::Bind(&t, &Ticker::OnTick), tc.duration, tc.repeatTimes, tc.delay);
    int emptyAfter = 0;
    for (int f = 0; f < tc.frames; ++f) {
      Advance(1, tc.dt);
      if (!emptyAfter && tm().TimerCount(&t) == 0) emptyAfter = frame;
    }
    std::vector<int> frames;
    for (const auto& r : t.runs) frames.push_back(r.frame);
    EXPECT_EQ(frames, tc.runFrames);
    for (size_t i = 0; i < t.runs.size() && i < tc.elapsed.size(); ++i) EXPECT_NEAR(t.runs[i].elapsed, tc.elapsed[i], 1e-5);
    EXPECT_EQ(emptyAfter, tc.emptyAfter);
    tm().ClearSchedule(&t);
  }
}

TEST_F(TimerTest, ScheduleOnceRunsAtTheSecondAdvance) {
  Ticker& t = MakeTicker();
  tm().ScheduleOnce(engine::Bind(&t, &Ticker::OnTick), &t);
  Advance(1, 0.5f);
  EXPECT_TRUE(t.runs.empty());
  Advance(1, 0.25f);
  ASSERT_EQ(t.runs.size(), 1u);
  EXPECT_FLOAT_EQ(t.runs[0].elapsed, 0.25f);  // that frame's dt
  Advance(1, 0.25f);
  EXPECT_TRUE(tm().HasOwnerEntry(&t));  // the owner stays, with an empty list
  EXPECT_EQ(tm().TimerCount(&t), 0);
  tm().ClearSchedule(&t);
  EXPECT_FALSE(tm().HasOwnerEntry(&t));
}

TEST_F(TimerTest, TheOneSecondTickRaisesUpdateTimer) {
  Ticker& entry = MakeTicker("entry");
  int ticks = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::UPDATE_TIMER, Orv::EventListener::Forever([&](int, const engine::EventData&) { ++ticks; }, "t"));
  tm().Schedule(&entry,
                ScheduleAction::Owned(&entry, "tick",
                                      [](float) { Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER); }),
                1, -1, -1);
  Advance(61, 1.0f / 60.0f);  // one skipped first advance, then 60 frames of 1/60 s
  EXPECT_EQ(ticks, 0);        // float sums of 1/60 stay just below one second
  Advance(1, 1.0f / 60.0f);
  EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, DestroyedOwnersTimersNeverRunAgain) {
  Ticker& t = MakeTicker();
  const Orv::ScheduleTarget owner(&t);
  int runs = 0;
  tm().Schedule(&t, ScheduleAction::Owned(&t, "a", [&](float) { ++runs; }), 0, -1, -1);
  tm().Schedule(&t, ScheduleAction::Owned(&t, "b", [&](float) { ++runs; }), 0, -1, -1);
  Advance(2, 0.1f);
  ASSERT_EQ(runs, 2);
  engine::DestroyImmediate(&t.gameObject());
  EXPECT_TRUE(tm().HasOwnerEntry(owner));  // kept until the next advance notices
  Advance(1, 0.1f);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(tm().HasOwnerEntry(owner));
}

TEST_F(TimerTest, AnOwnerDestroyedByItsOwnActionStopsItsWalk) {
  Ticker& t = MakeTicker();
  const Orv::ScheduleTarget owner(&t);
  int olderRuns = 0, newerRuns = 0;
  tm().Schedule(&t, ScheduleAction::Owned(&t, "older", [&](float) { ++olderRuns; }), 0, -1, -1);
  engine::GameObject* go = &t.gameObject();
  tm().Schedule(&t, ScheduleAction::Owned(&t, "newer", [&, go](float) {
                  ++newerRuns;
                  engine::DestroyImmediate(go);
                }),
                0, -1, -1);
  Advance(2, 0.1f);
  EXPECT_EQ(newerRuns, 1);
  EXPECT_EQ(olderRuns, 0);
  Advance(1, 0.1f);
  EXPECT_FALSE(tm().HasOwnerEntry(owner));
}

TEST_F(TimerTest, UnScheduleRemovesTheOldestEqualTimerOnly) {
  Ticker& t = MakeTicker();
  tm().Schedule(&t, engine::Bind(&t, &Ticker::OnTick), 0, -1, -1);
  tm().Schedule(&t, engine::Bind(&t, &Ticker::OnTick), 10, 1, -1);
  tm().UnSchedule(engine::Bind(&t, &Ticker::OnTick), &t);  // built again from the same object and handler
  ASSERT_EQ(tm().TimerCount(&t), 1);
  Advance(3, 0.1f);
  EXPECT_TRUE(t.runs.empty());  // the remaining one is the 10 s timer
  tm().UnSchedule(engine::Bind(&t, &Ticker::OnTick), &t);
  EXPECT_FALSE(tm().HasOwnerEntry(&t));  // an emptying UnSchedule drops the owner
}

TEST_F(TimerTest, ClearScheduleFromAnOwnActionStopsTheWalkAtOnce) {
  Ticker& t = MakeTicker();
  int olderRuns = 0;
  tm().Schedule(&t, ScheduleAction::Owned(&t, "older", [&](float) { ++olderRuns; }), 0, -1, -1);
  t.react = [&] { tm().ClearSchedule(&t); };
  tm().Schedule(&t, engine::Bind(&t, &Ticker::OnTick), 0, -1, -1);
  Advance(2, 0.1f);
  EXPECT_EQ(t.runs.size(), 1u);
  EXPECT_EQ(olderRuns, 0);
  EXPECT_FALSE(tm().HasOwnerEntry(&t));
}

TEST_F(TimerTest, ChangesToTheListDuringAnAdvance) {
  // The newest timer runs first; its action changes the owner's list.
  struct Case {
    const char* what;
    std::function<void(TimerTest&, Ticker&)> change;
    int olderRuns;   // runs of the older timer in the advance where the change happens
    int newerRuns;   // runs of the changing timer in that advance
  };
  const std::vector<Case> cases = {
      // Walking the live list would advance the newer timer a second time; each timer advances once.
      {"the newer removes the older", [](TimerTest& f, Ticker& t) { f.tm().UnSchedule(engine::Bind(&t, &Ticker::OnOther), &t); }, 0, 1},
      {"the newer adds a timer", [](TimerTest& f, Ticker& t) { f.tm().Schedule(&t, ScheduleAction::Owned(&t, "late", [](float) {}), 0, -1, -1); }, 1, 1},
      {"the newer removes itself", [](TimerTest& f, Ticker& t) { f.tm().UnSchedule(engine::Bind(&t, &Ticker::OnTick), &t); }, 1, 1},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    frame = 0;
    Ticker& t = MakeTicker();
    tm().Schedule(&t, engine::Bind(&t, &Ticker::OnOther), 0, -1, -1);
    tm().Schedule(&t, engine::Bind(&t, &Ticker::OnTick), 0, -1, -1);
    bool done = false;
    t.react = [&] {
      if (done) return;
      done = true;
      tc.change(*this, t);
    };
    Advance(2, 0.1f);
    int older = 0, newer = 0;
    for (const auto& r : t.runs) (r.frame < 0 ? older : newer)++;
    EXPECT_EQ(older, tc.olderRuns);
    EXPECT_EQ(newer, tc.newerRuns);
    tm().ClearSchedule(&t);
  }
}

TEST_F(TimerTest, TimersAddedDuringAnAdvanceWaitForTheNextOne) {
  Ticker& t = MakeTicker();
  int lateAdvances = 0;
  t.react = [&] {
    if (lateAdvances == 0)
      tm().Schedule(&t, ScheduleAction::Owned(&t, "late", [&](float) { ++lateAdvances; }), 0, -1, -1);
  };
  tm().Schedule(&t, engine::Bind(&t, &Ticker::OnTick), 0, 1, -1);
  Advance(2, 0.1f);  // OnTick runs and adds the late timer, which is not advanced in this walk
  EXPECT_EQ(lateAdvances, 0);
  Advance(1, 0.1f);  // its first advance only clears its first-frame mark
  EXPECT_EQ(lateAdvances, 0);
  Advance(1, 0.1f);
  EXPECT_EQ(lateAdvances, 1);
}

TEST_F(TimerTest, ModelOwnersAreNeverDestroyedAndOwnerlessTimersRun) {
  struct Model {
    int runs = 0;
    void On(float) { ++runs; }
  } model;
  tm().Schedule(&model, engine::Bind(&model, &Model::On), 0, 2, -1);
  int ownerless = 0;
  tm().Schedule(nullptr, ScheduleAction::Forever([&](float) { ++ownerless; }, "free"), 0, 1, -1);
  Advance(4, 0.1f);
  EXPECT_EQ(model.runs, 2);
  EXPECT_EQ(ownerless, 1);
  EXPECT_TRUE(tm().eventList().empty());
}

// The wait a caller used to write by hand: a once-timer whose action asks, and schedules itself again
// when the answer is no. PollUntil must keep its frames exactly.
void HandWrittenPoll(float seconds, float interval, const std::function<bool()>& ready) {
  TimeManager::Instance().Schedule(nullptr, ScheduleAction::Forever([interval, ready](float) {
    if (!ready()) HandWrittenPoll(interval, interval, ready);
  }, "hand-written"), seconds, 1, -1);
}

TEST_F(TimerTest, PollUntilAsksOnTheFramesOfAHandWrittenRescheduleAndStopsOnceItHasActed) {
  struct PollCase {
    const char* what;
    float firstDelay, interval, dt;
    int yesAt;  // the asking that says yes (1: at once)
    std::vector<int> askFrames;
  };
  const std::vector<PollCase> cases = {
      // A new timer's first advance is skipped: each wait is its seconds plus one frame.
      {"a delay, then a shorter interval", 0.25f, 0.5f, 0.25f, 3, {2, 5, 8}},
      {"true at once acts at the first asking", 0.5f, 0.5f, 0.25f, 1, {3}},
      {"a 0.1 s poll at 60 frames a second (six frames make 0.1 s)", 0.1f, 0.1f, 1.0f / 60, 3, {7, 14, 21}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    tm().Clear();
    frame = 0;
    std::vector<int> polled, handWritten;
    int acted = 0;
    tm().PollUntil(nullptr, "poll", tc.firstDelay, tc.interval, [&, asked = 0]() mutable {
      polled.push_back(frame);
      if (++asked < tc.yesAt) return false;  // its own count, kept from one asking to the next
      ++acted;
      return true;
    });
    HandWrittenPoll(tc.firstDelay, tc.interval, [&] {
      handWritten.push_back(frame);
      return static_cast<int>(handWritten.size()) >= tc.yesAt;
    });
    ASSERT_EQ(tm().eventList().size(), 2u);
    EXPECT_NE(tm().eventList()[0]->Describe().find("'poll'"), std::string::npos) << "the timer carries its key";
    Advance(tc.askFrames.back() + 20, tc.dt);
    EXPECT_EQ(polled, tc.askFrames);
    EXPECT_EQ(polled, handWritten);
    EXPECT_EQ(acted, 1);
    EXPECT_TRUE(tm().eventList().empty());
  }
}

TEST_F(TimerTest, PollUntilEndsWithItsOwnerAndWithoutOneOutlivesWhatItWaitsOn) {
  Ticker& t = MakeTicker();
  const Orv::ScheduleTarget owner(&t);
  int ownedAsks = 0, ownerlessAsks = 0;
  tm().PollUntil(&t, "owned", 0.25f, 0.25f, [&] { return ++ownedAsks > 100; });
  tm().PollUntil(nullptr, "ownerless", 0.25f, 0.25f, [&] { return ++ownerlessAsks > 100; });
  Advance(4, 0.25f);  // asked at frames 2 and 4
  ASSERT_EQ(ownedAsks, 2);
  ASSERT_EQ(ownerlessAsks, 2);
  engine::DestroyImmediate(&t.gameObject());
  Advance(10, 0.25f);
  EXPECT_EQ(ownedAsks, 2) << "a destroyed owner's wait is never asked again";
  EXPECT_FALSE(tm().HasOwnerEntry(owner));
  EXPECT_EQ(ownerlessAsks, 7);
}

TEST_F(TimerTest, AThrowingTimerIsLoggedWithItsKeyAndTheOthersStillRun) {
  // Ownerless timers advance newest first: "t3", "t2", "t1".
  const char* cases[] = {"t3", "t2", "t1"};
  for (const char* thrower : cases) {
    SCOPED_TRACE(thrower);
    tm().Clear();
    std::vector<std::string> ran;
    for (const char* key : {"t1", "t2", "t3"}) {
      std::string k = key;
      bool throws = k == thrower;
      tm().Schedule(nullptr, ScheduleAction::Forever(
                                 [&ran, k, throws](float) {
                                   ran.push_back(k);
                                   if (throws) throw std::runtime_error("timer broke");
                                 },
                                 k),
                    0, 2, -1);
    }
    yelvo::test::ExpectErrors quiet;
    Advance(2, 0.1f);  // the first advance only clears the first-frame marks
    EXPECT_EQ(ran, (std::vector<std::string>{"t3", "t2", "t1"}));
    EXPECT_EQ(quiet.Count(), 1);
    EXPECT_NE(engine::Debug::LastError().find("timer broke"), std::string::npos);
    EXPECT_NE(engine::Debug::LastError().find(std::string("'") + thrower + "'"), std::string::npos)
        << "names the timer";
    // A throwing run still counts: each timer had two runs and is then done.
    Advance(3, 0.1f);
    EXPECT_EQ(ran.size(), 6u);
    EXPECT_TRUE(tm().eventList().empty());
  }
}

}  // namespace
