// The town-task synchronisation, town loading and first-screen preload states.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "characters/CharacterModel.h"
#include "core/StoryDataManager.h"
#include "boot/LoadTown.h"
#include "boot/LoadUI.h"
#include "boot/LoadingViewLogic.h"
#include "boot/StartUpTest.h"
#include "boot/SynchronizedTask.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "support/CharacterRows.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "server/ServerManager.h"
#include "story/VxStoryEngine.h"
#include "support/UiCanvas.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownModel.h"
#include "town/TownViewLogic.h"
#include "tasks/taskline/ITownTaskVO.h"

namespace yelvo::test {
namespace {

// Fixture for states that need a view space and task data. The helpers below write the task table,
// the received tasks and the stored synchronisation record that a case starts from.
class LoadingStatesTest : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    gameLayer = &engine::GameObject::Create("GameLayer");
    Orv::ViewManager::Instance().InitViewManager(CreateMainUiSpace().canvas, gameLayer);
  }

  // Replaces the whole table with task 1, which carries the version as text. CompleteTasks relies
  // on this row being there, so this has to be called first.
  void SetTaskTableVersion(int version) {
    ITownTaskVO row;
    row.TaskID = 1;
    row.Area = 1;
    row.Version = std::to_string(version);
    StaticDataManager::GetInstance().TaskMap.list = {row};
    StaticDataManager::GetInstance().TaskMap.InitMap();
  }
  // Rows 1..n of area 1, each received and complete.
  static void CompleteTasks(int n) {
    auto& table = StaticDataManager::GetInstance().TaskMap;
    TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
    // Starts from an empty dictionary, so n = 0 leaves one that exists but holds no task.
    tasks->ReceiveTaskDic.emplace();
    for (int i = 1; i <= n; ++i) {
      // Row 1 comes from SetTaskTableVersion, so rows are added from 2 on. With n = 3 the list
      // grows to three rows, and task i is found at index i - 1.
      if (i > 1) {
        ITownTaskVO row;
        row.TaskID = i;
        row.Area = 1;
        table.list.push_back(row);
      }
      TownTaskVO vo;
      vo.InitVo(table.list[static_cast<size_t>(i - 1)]);
      vo.TaskStatus = TownTaskState::COMPLETE;
      tasks->ReceiveTaskDic->try_emplace(i, vo);
    }
    table.InitMap();
  }
  static SynchronizedTaskVO Stored() { return SynchronizedTask::LoadVO(); }
  static void Store(const std::string& version, bool finish) {
    SynchronizedTaskVO vo;
    vo.Version = version;
    vo.Finish = finish;
    engine::PlayerPrefs::SetString(SynchronizedTask::VO_KEY, engine::json::ToJson(vo));
  }
  // The "tasks" states queued for the server.
  static int Saves() { return static_cast<int>(ServerManager::Instance().EntriesOf("tasks").size()); }

  engine::GameObject* gameLayer = nullptr;
};

TEST_F(LoadingStatesTest, SynchronizedTaskWalksFinishedTasksOnlyForANewTableVersion) {
  struct Case {
    const char* name;
    const char* stored;  // null: no record
    bool storedFinish;
    int finishedTasks;
    // A walk takes one frame for each finished task and one more to end: 40 tasks give 41 frames
    // and 3 tasks give 4, while 0 means that OnEnter alone ended the state.
    int walkFrames;  // frames until the state ends, counting its OnEnter as frame 0
    int saves;
    const char* version;
    bool finish;
  } cases[] = {
      {"first launch", nullptr, true, 5, 0, 1, "7", true},
      {"same version, finished", "7", true, 5, 0, 0, "7", true},
      {"new version, 40 finished tasks", "6", true, 40, 41, 2, "7", true},
      {"new version, no finished task", "6", true, 0, 1, 0, "6", true},
      {"walk cut short last time", "7", false, 3, 4, 2, "7", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already set up the fixture for the first case. Later cases rebuild it
    // so that no stored record, task or character of the case before leaks in.
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    SetTaskTableVersion(7);
    if (c.stored) Store(c.stored, c.storedFinish);
    CompleteTasks(c.finishedTasks);
    // Cleared after the tasks are prepared, so that finding the key later shows that the state
    // wrote it.
    engine::PlayerPrefs::DeleteKey("TOWN_TASK_KEY");
    Orv::CallTrace::Clear();
    CharacterModel& characters = StartCharacterRows({89});
    characters.SetChaWaitId(89, 4);  // left dirty: written with the task record

    SynchronizedTask state;
    state.OnEnter();
    int frames = 0;
    // The limit of 100 frames lies above the longest walk, 41, and turns a state that does not end
    // into a failed frame count instead of a hang.
    while (!state.HasExited() && frames < 100) {
      ++frames;
      state.OnUpdate();
      // The record is saved with Finish set on the frame of the last id, before the state ends.
      if (c.walkFrames > 1 && frames == c.walkFrames - 1) {
        EXPECT_TRUE(Stored().Finish);
      }
    }
    EXPECT_EQ(frames, c.walkFrames);
    // The loading states run before the full login starts the server queue: the walk saves locally only.
    EXPECT_EQ(engine::PlayerPrefs::HasKey("TOWN_TASK_KEY"), c.saves > 0);
    EXPECT_EQ(Saves(), 0);
    // Wait id 4 reaches storage where the state saved; otherwise the stored row still has -1 and
    // the character stays in the dirty list.
    EXPECT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString("character_key_89"))["waitId"], c.saves > 0 ? 4 : -1);
    EXPECT_EQ(characters.DirtyKeyList().empty(), c.saves > 0);
    EXPECT_EQ(Stored().Version, c.version);
    EXPECT_EQ(Stored().Finish, c.finish);
    EXPECT_NE(Orv::ViewManager::Instance().dialog->GetComponent<VxStoryEngine>(), nullptr);
    EXPECT_EQ(LoadingSteps(), (std::vector<std::string>{"100"}));
  }
}

TEST_F(LoadingStatesTest, SynchronizedTaskMarkThatCannotBeReadStartsOver) {
  SetTaskTableVersion(3);
  // Text that does not parse is handled as on a first launch: the state ends inside OnEnter and
  // stores the table's version, 3, but here an error is logged as well.
  engine::PlayerPrefs::SetString(SynchronizedTask::VO_KEY, "{not json");
  ExpectErrors errors;
  SynchronizedTask state;
  state.OnEnter();
  EXPECT_TRUE(state.HasExited());
  EXPECT_GE(errors.Count(), 1);
  EXPECT_EQ(Stored().Version, "3");
}

// A loading view to host the town and first-screen states.
class HostView : public LoadingViewLogic {
 public:
  // Empty, so that the tests choose the state that runs and put it into mState themselves.
  void StartLoad() override {}
  YELVO_NO_FIELDS(HostView, LoadingViewLogic)
};

TEST_F(LoadingStatesTest, LoadTownEndsAtOnceWithoutPreloadsAndAfterTheLoadOtherwise) {
  engine::RegisterComponent<HostView>("HostView");
  engine::GameObject& root = engine::GameObject::Create("Host", nullptr, true);
  auto& host = root.AddComponent<HostView>();
  host.OpenView(nullptr, nullptr);
  // Makes a fresh state, gives it to the host and enters it. The reference is taken before the
  // move, since the local pointer is null afterwards while the object stays where it is. Use it no
  // longer than until the next call replaces mState.
  auto begin = [&]() -> LoadTown& {
    auto state = std::make_unique<LoadTown>();
    LoadTown& ref = *state;
    state->LoadingLogic = &host;
    host.mState = std::move(state);
    ref.OnEnter();
    return ref;
  };
  EXPECT_TRUE(begin().HasExited());
  ObjectManager::GetInstance().townModel->preloadResList = {"UILOGO2", "CutLoadingView"};
  const size_t kept = LoadingStateBase::KeptLoaderCount();
  LoadTown& state = begin();
  EXPECT_FALSE(state.HasExited());
  for (int i = 0; i < 120 && !state.HasExited(); ++i) {
    state.OnUpdate();
    Frames(1);
  }
  EXPECT_TRUE(state.HasExited());
  // The loader outlives the state: what it loaded stays loaded.
  EXPECT_EQ(LoadingStateBase::KeptLoaderCount(), kept + 1);
  EXPECT_EQ(LoadingSteps(), (std::vector<std::string>{"3", "3"}));
  EXPECT_FLOAT_EQ(host.totalPro, 8);
}

TEST_F(LoadingStatesTest, LoadUIOpensOneHiddenViewPerFrameAfterTheLayoutsLoaded) {
  engine::RegisterComponent<HostView>("HostView");
  engine::GameObject& root = engine::GameObject::Create("Host", nullptr, true);
  auto& host = root.AddComponent<HostView>();
  auto& bar = engine::GameObject::Create("Bar", &root.transform(), true).AddComponent<DownLoadScrollbar>();
  host.DownLoadScrollbar = &bar;
  host.OpenView(nullptr, nullptr);
  // Leaves this state a share of 4 out of 13, starting from 9; the bar values expected below are
  // built from these numbers.
  host.totalProMax = 13;
  host.totalPro = 9;
  auto state = std::make_unique<LoadUI>();
  LoadUI* ui = state.get();
  state->LoadingLogic = &host;
  host.mState = std::move(state);
  ui->OnEnter();
  EXPECT_EQ(ui->UIResName, (std::vector<std::string>{"MainUIView", "UILOGO2", "CutLoadingView", "TopUIView"}));
  EXPECT_FLOAT_EQ(ui->preProMax, 3);
  int guard = 0;
  // Waits for the layouts. The counter runs on into the second loop, whose limit of 200 is
  // therefore a total for both.
  while (!ui->preloadStart && guard++ < 120) {
    ui->OnUpdate();
    Frames(1);
  }
  ASSERT_TRUE(ui->preloadStart);
  std::vector<int> viewsPerFrame;
  std::vector<float> bars;
  while (!ui->isFinsh && guard++ < 200) {
    ui->OnUpdate();
    viewsPerFrame.push_back(static_cast<int>(host.mPreViewList.size()));
    bars.push_back(bar.size());
  }
  // One view is opened per update; the fourth update opens none and sets isFinsh, which ends the
  // loop.
  EXPECT_EQ(viewsPerFrame, (std::vector<int>{1, 2, 3, 3}));
  // Assets done (half) plus one view of three … the full share only after the third view.
  ASSERT_EQ(bars.size(), 4u);
  // With 9 of 13 done before, the first view gives (9 + 4 * 0.667) / 13, about 0.897, and the
  // second (9 + 4 * 0.833) / 13, about 0.949.
  EXPECT_NEAR(bars[0], (9 + 4 * (0.5f + 0.5f / 3)) / 13, 1e-5f);
  EXPECT_NEAR(bars[1], (9 + 4 * (0.5f + 1.0f / 3)) / 13, 1e-5f);
  EXPECT_NEAR(bars[2], 1.0f, 1e-5f);
  EXPECT_TRUE(ui->HasExited());
  // The list keeps the order of opening: top bar, town, home. A view of another type would give
  // null here and stop at the assertion.
  auto* top = dynamic_cast<TopUIViewLogic*>(host.mPreViewList[0].Get());
  auto* town = dynamic_cast<TownViewLogic*>(host.mPreViewList[1].Get());
  auto* home = dynamic_cast<MainUIViewLogic*>(host.mPreViewList[2].Get());
  ASSERT_TRUE(top && town && home);
  EXPECT_FALSE(top->gameObject().activeSelf());
  EXPECT_FALSE(home->gameObject().activeSelf());
  EXPECT_FALSE(gameLayer->activeSelf());
  // The hidden views do not cover the loading view.
  EXPECT_TRUE(root.activeSelf());
  EXPECT_EQ(LoadingSteps(), (std::vector<std::string>{"4"}));
}

}  // namespace
}  // namespace yelvo::test
