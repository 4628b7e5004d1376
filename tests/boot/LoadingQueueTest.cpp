// The loading view's queue of states: one state at a time, the shares of the bar, the start delay,
// the end of the queue, and the queue each build type gets.
#include <gtest/gtest.h>

#include <functional>

#include "boot/DownLoadScrollbar.h"
#include "boot/GameInit.h"
#include "boot/LoadTown.h"
#include "boot/LoadUI.h"
#include "boot/LoadingViewLogic.h"
#include "boot/res/ResMgr.h"
#include "boot/StartUpTest.h"
#include "boot/SynchronizedTask.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"

namespace yelvo::test {
namespace {

// States and view write into the same list, so the order of calls across all of them can be
// compared as one sequence.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;  // test recorder, cleared by the fixture
  return log;
}

// A state that records its calls with the frame number, reports its own progress and ends when told.
class FakeState : public LoadingStateBase {
 public:
  // updatesToEnd is the number of OnUpdate calls until the state ends itself; 0 ends it already
  // inside OnEnter.
  FakeState(std::string n, float s, int updatesToEnd) : name(std::move(n)), share(s), endAfter(updatesToEnd) {}
  void OnEnter() override {
    Log().push_back(name + ".OnEnter@" + std::to_string(frame));
    if (endAfter == 0) ExitState();
  }
  void OnUpdate() override {
    ++updates;
    Log().push_back(name + ".OnUpdate@" + std::to_string(frame));
    // Reports the fraction of its own share, not of the whole bar: with endAfter 4 the reports are
    // 0.25, 0.5, 0.75 and 1. The report comes before ExitState, so the last one is made while the
    // state is still current.
    if (LoadingViewLogic* v = LoadingLogic.Get()) v->SetTotalPro(static_cast<float>(updates) / endAfter);
    if (updates >= endAfter) ExitState();
  }
  void OnExit() override { Log().push_back(name + ".OnExit@" + std::to_string(frame)); }
  float PartTotalPro() override { return share; }

  // Shared by all states and advanced by ServiceFrames, so every log entry carries the frame in
  // which it was written.
  static inline int frame = 0;
  std::string name;
  float share;
  int endAfter;
  int updates = 0;
};

// The real view with its two ends replaced: the test supplies the queue, and the finish is counted
// and logged instead of opening the next screen. The stepping in between is the code under test.
class TestLoadingView : public LoadingViewLogic {
 public:
  std::function<void(TestLoadingView&)> build;
  int finishes = 0;
  // The queue is filled before the start is scheduled, so the first step finds all states and the
  // full sum of shares.
  void StartLoad() override {
    if (build) build(*this);
    ScheduleStart();
  }
  void LoadFinish() override {
    ++finishes;
    Log().push_back("LoadFinish@" + std::to_string(FakeState::frame));
  }
  // Hands the state over to the view, so a test that wants to look at it later must take the raw
  // pointer first.
  void Queue(std::unique_ptr<LoadingStateBase> s) { AddState(std::move(s)); }
  YELVO_NO_FIELDS(TestLoadingView, LoadingViewLogic)
};

class LoadingQueueTest : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    engine::RegisterComponent<TestLoadingView>("TestLoadingView");
    // The log and the frame counter are static and outlive a test, so each test resets them.
    Log().clear();
    FakeState::frame = 0;
  }

  // A loading view with a bar, opened as a top-level view with the given queue.
  template <class View = TestLoadingView>
  View& Open(std::function<void(TestLoadingView&)> build = {}, std::shared_ptr<Orv::ViewData> data = nullptr,
             bool withBar = true) {
    engine::GameObject& root = engine::GameObject::Create("LoadingView", nullptr, true);
    if (withBar) {
      engine::GameObject& barObj = engine::GameObject::Create("Bar", &root.transform(), true);
      bar = &barObj.AddComponent<DownLoadScrollbar>();
    }
    View& view = root.AddComponent<View>();
    // Open also accepts other view types, which have no build member; for those the given function
    // is ignored.
    if constexpr (std::is_same_v<View, TestLoadingView>) view.build = std::move(build);
    // The bar, the data and the queue builder must be set before OpenView, because opening already
    // runs StartLoad. The bar stays null when none was asked for.
    view.DownLoadScrollbar = bar;
    view.viewData = std::move(data);
    view.OpenView(nullptr, nullptr);
    return view;
  }

  // Frames as the scene entry drives them: the scheduler first, then the engine frame.
  static void ServiceFrames(int n) {
    for (int i = 0; i < n; ++i) {
      // Advanced before the scheduler runs, so everything logged during this frame carries the new
      // number.
      ++FakeState::frame;
      Orv::TimeManager::Instance().Update(kDt);
      engine::Application::Get().Tick(kDt);
    }
  }

  // Runs frame by frame until the condition holds, but at most limit frames, so a stuck queue ends
  // in a failed check and not in an endless loop.
  template <class F>
  static void ServiceUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) ServiceFrames(1);
  }

  DownLoadScrollbar* bar = nullptr;
};

TEST_F(LoadingQueueTest, StatesRunOneAfterAnotherWithTheirSharesOfTheBar) {
  std::vector<FakeState*> states;
  TestLoadingView& view = Open([&](TestLoadingView& v) {
    // The shares add up to 4 + 1 + 4 + 4 = 13. Each state divides its own share by its number of
    // updates, so C moves the bar by 1/13 per update and A by 2/13.
    for (auto [name, share, n] : {std::tuple{"A", 4.0f, 2}, {"B", 1.0f, 1}, {"C", 4.0f, 4}, {"D", 4.0f, 2}}) {
      auto s = std::make_unique<FakeState>(name, share, n);
      states.push_back(s.get());
      v.Queue(std::move(s));
    }
  });
  EXPECT_FLOAT_EQ(view.totalProMax, 13);
  EXPECT_FLOAT_EQ(bar->size(), 0);
  // Nothing runs before the 0.05 s start.
  ServiceFrames(2);
  EXPECT_TRUE(Log().empty());
  std::vector<float> sizes;
  for (int i = 0; i < 30 && !view.isFinish; ++i) {
    ServiceFrames(1);
    sizes.push_back(bar->size());
  }
  ASSERT_TRUE(view.isFinish);
  // A: 2/13 then 4/13; B: 5/13; C: 6/13 … 9/13; D: 11/13, 13/13.
  std::vector<float> expected = {2, 4, 5, 6, 7, 8, 9, 11, 13};
  for (float& e : expected) e /= 13;
  // The bar stands still in frames where a state is only entered, so repeated sizes are dropped
  // and the steps alone are compared.
  std::vector<float> distinct;
  for (float s : sizes)
    if (distinct.empty() || std::abs(distinct.back() - s) > 1e-6f) distinct.push_back(s);
  distinct.erase(distinct.begin());  // the frame that entered A before any report
  ASSERT_EQ(distinct.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(distinct[i], expected[i], 1e-6f) << i;
  // At the end the shares of all finished states are summed up, and the finish is run and reported
  // once.
  EXPECT_FLOAT_EQ(view.totalPro, 13);
  EXPECT_EQ(view.finishes, 1);
  EXPECT_EQ(Events("g_loading_finish").size(), 1u);
}

TEST_F(LoadingQueueTest, EndingInsideTheStepStartsTheNextStateInTheSameFrame) {
  TestLoadingView& view = Open([](TestLoadingView& v) {
    v.Queue(std::make_unique<FakeState>("A", 1, 1));
    // B starts in the same frame in which A ends. Since B ends inside its own OnEnter, C is
    // entered only in the next frame, which gives the offsets 1 and 2 below.
    v.Queue(std::make_unique<FakeState>("B", 1, 0));  // nothing to do: ends in its OnEnter
    v.Queue(std::make_unique<FakeState>("C", 1, 1));
  });
  ServiceUntil([&] { return view.isFinish; }, 30);
  // Find the frame A entered; the rest follows from it.
  ASSERT_FALSE(Log().empty());
  // Takes the number after "@" from the first entry, "A.OnEnter@n". Frames are then compared
  // relative to it, so the length of the start delay does not matter here.
  const int f0 = std::stoi(Log()[0].substr(Log()[0].find('@') + 1));
  auto at = [&](int d) { return "@" + std::to_string(f0 + d); };
  EXPECT_EQ(Log(), (std::vector<std::string>{"A.OnEnter" + at(0), "A.OnUpdate" + at(1), "A.OnExit" + at(1),
                                             "B.OnEnter" + at(1), "B.OnExit" + at(1), "C.OnEnter" + at(2),
                                             "C.OnUpdate" + at(3), "C.OnExit" + at(3), "LoadFinish" + at(3)}));
  EXPECT_EQ(view.finishes, 1);
  // More frames after the end must not finish the queue a second time.
  ServiceFrames(5);
  EXPECT_EQ(view.finishes, 1);
  EXPECT_EQ(Events("g_loading_finish").size(), 1u);
}

TEST_F(LoadingQueueTest, AStateEndsOnceAndAStaleEndIsRefused) {
  FakeState* a = nullptr;
  TestLoadingView& view = Open([&](TestLoadingView& v) {
    auto s = std::make_unique<FakeState>("A", 2, 1);
    a = s.get();
    v.Queue(std::move(s));
    v.Queue(std::make_unique<FakeState>("B", 2, 3));
  });
  ServiceUntil([&] { return a->HasExited(); }, 30);
  // This state points to the view but was never queued, so its end must be refused with one error.
  FakeState other("X", 5, 1);
  other.LoadingLogic = &view;
  {
    ExpectErrors errors;
    other.ExitState();  // not the current state
    EXPECT_EQ(errors.Count(), 1);
  }
  // Only A's share of 2 is counted. Had the refused end been accepted, X's share of 5 would have
  // made it 7.
  EXPECT_FLOAT_EQ(view.totalPro, 2);
}

TEST_F(LoadingQueueTest, WorksWithoutBarAndWithDataOfAnotherType) {
  // A boxed number is valid view data but not LoadingViewData; the view must then still end up
  // with data of its own.
  auto other = Orv::BoxViewData(7);
  TestLoadingView& view = Open([](TestLoadingView& v) { v.Queue(std::make_unique<FakeState>("A", 1, 2)); }, other,
                               false);
  ASSERT_TRUE(view.Data);
  EXPECT_EQ(dynamic_cast<LoadingViewData*>(other.get()), nullptr);
  // Both calls are meant for the bar, which does not exist here, and must pass without it.
  view.SetPro(0.5f);
  view.SetProbarVisble(false);
  ServiceUntil([&] { return view.isFinish; }, 30);
  EXPECT_EQ(view.finishes, 1);
}

TEST_F(LoadingQueueTest, EachBuildTypeQueuesItsStates) {
  struct Case {
    GameConstType type;
    ResConstType res;
    bool lockFile;
    std::vector<std::string> states;
    float max;
  } cases[] = {
      {GameConstType::MAIN, ResConstType::FULL, true, {"GameInit", "SynchronizedTask", "LoadTown", "LoadUI"}, 13},
      {GameConstType::MAIN, ResConstType::BASE, false, {"GameInit", "SynchronizedTask", "LoadTown", "LoadUI"}, 13},
      {GameConstType::SUB, ResConstType::FULL, false, {"GameInit", "LoadUI"}, 8},
  };
  // Tells the states apart by their real type; an unexpected one shows up as "other" in the
  // comparison.
  auto name = [](LoadingStateBase* s) -> std::string {
    if (dynamic_cast<GameInit*>(s)) return "GameInit";
    if (dynamic_cast<SynchronizedTask*>(s)) return "SynchronizedTask";
    if (dynamic_cast<LoadTown*>(s)) return "LoadTown";
    if (dynamic_cast<LoadUI*>(s)) return "LoadUI";
    return "other";
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The first case uses the set-up the test started with; each later one rebuilds the fixture,
    // so no view, tag or event of the previous case remains.
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    // Both types must be set before OpenView, which chooses the queue while it opens.
    GameConst::GAME_TYPE = c.type;
    GameConst::RES_TYPE = c.res;
    // With FULL resources a downloading tag must not add a state; the test below has the same tag
    // with BASE, where it does.
    if (c.lockFile) ResMgr::CreatDownloadingTag();
    engine::GameObject& root = engine::GameObject::Create("LoadingView", nullptr, true);
    auto& view = root.AddComponent<LoadingViewLogic>();
    view.OpenView(nullptr, nullptr);
    std::vector<std::string> got;
    for (const auto& s : view.mStateList) got.push_back(name(s.get()));
    EXPECT_EQ(got, c.states);
    EXPECT_FLOAT_EQ(view.totalProMax, c.max);
    // All states share the loader owned by the view.
    for (const auto& s : view.mStateList) EXPECT_EQ(s->ResLoader, view.resLoader.get());
    EXPECT_EQ(Events("g_opengame"), (std::vector<std::string>{"{\"g_open_push\":\"nopush\"}"}));
  }
}

TEST_F(LoadingQueueTest, ResumedDownloadPutsTheAssetUpdateFirstWithoutShare) {
  // BASE resources together with the tag stand for a download that was begun and not completed.
  GameConst::RES_TYPE = ResConstType::BASE;
  ResMgr::CreatDownloadingTag();
  engine::GameObject& root = engine::GameObject::Create("LoadingView", nullptr, true);
  auto& view = root.AddComponent<LoadingViewLogic>();
  ExpectErrors quiet;
  view.OpenView(nullptr, nullptr);
  // The asset update registers its state with the loading view; it goes first and takes no share.
  ASSERT_EQ(view.mStateList.size(), 5u);
  EXPECT_FALSE(dynamic_cast<GameInit*>(view.mStateList.front().get()));
  EXPECT_FLOAT_EQ(view.mStateList.front()->PartTotalPro(), 0);
  EXPECT_TRUE(dynamic_cast<GameInit*>(view.mStateList[1].get()));
  // Still 13, as without the download: the extra state's share of 0 leaves the proportions of the
  // bar unchanged.
  EXPECT_FLOAT_EQ(view.totalProMax, 13);
}

}  // namespace
}  // namespace yelvo::test
