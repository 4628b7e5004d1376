// The task panel's core: the task tab's rows and notices, the gift bar, the red points, keeping and
// re-showing the panel object.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "platform/ABTestManager.h"
#include "sceneevents/SceneEventModel.h"
#include "story/VxStoryAutoRun.h"
#include "tasks/TaskLineTest.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "support/EventCounter.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

using S = TownTaskState;

// Each test puts chosen tasks into the task manager, builds a panel on a bare game object, drives
// it directly through its own methods or through dispatched events, and reads back its public
// fields. Most tests call OnEnter before anything else, because that registers the live panel and
// sets the state a later UpdateView is compared with. Where a test is about keeping the panel, it
// comes back through the static Show and not through a second Panel call. The managers, the call
// trace and the panel's static handles are reached globally, so expectations depend on what was
// set or cleared just before.
class TaskViewLogicTest : public TaskLineTest {
 protected:
  // The order matters: the photo row has to be registered before LoadTables, and the album model
  // is initialised only after the tables are loaded. Photo 9 is the entry the red point and album
  // tests rely on.
  void SetUp() override {
    TaskLineTest::SetUp();
    SetUpViews();
    Table("AlbumPhoto", R"({"PhotoID":9,"PicName":"photo_market"})");
    LoadTables();
    Models().albumCollectionModel->InitModel();
  }
  // Every call builds a new object under the normal view layer, so loops get a separate panel for
  // each case. photoRed is assigned here because the red point test reads it straight after
  // OnEnter. OnEnter is left to the caller, since some tests need the state before it.
  TaskViewLogic& Panel() {
    auto& panel = engine::GameObject::Create("TaskView", &Orv::ViewManager::Instance().normal->transform(), true)
                      .AddComponent<TaskViewLogic>();
    panel.photoRed = &engine::GameObject::Create("red");
    return panel;
  }
  // Matching by prefix keeps the parameter part in the returned strings, so a test can either
  // count the clicks or compare the logged value exactly.
  static std::vector<std::string> Clicks() { return Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_task_click"); }
};

TEST_F(TaskViewLogicTest, RewardIconHolderAndNoticeRowLayout) {
  // Zero icons and three icons share one geometry, so the holder does not shrink for a short list.
  // From four icons on it gets wider while x falls, for example from 157.4 to 84.4 at four and
  // 49.4 at five.
  struct Case {
    size_t icons;
    float width, x;
  } cases[] = {{0, 218, 157.4f}, {3, 218, 157.4f}, {4, 275, 84.4f}, {5, 345, 49.4f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icons);
    const auto [w, x] = TaskViewLogic::AwardNodeGeometry(c.icons);
    EXPECT_FLOAT_EQ(w, c.width);
    EXPECT_FLOAT_EQ(x, c.x);
  }
  // The function returns the row positions together with the content height. A second row does not
  // double the height: it goes from 195 to 361, and the first row moves from -95 to -80.5.
  const auto [one, oneHeight] = TaskViewLogic::ItemPositions({EventTaskType::HOT_UPDATE});
  EXPECT_EQ(one, (std::vector<float>{-95}));
  EXPECT_FLOAT_EQ(oneHeight, 195);
  const auto [two, twoHeight] = TaskViewLogic::ItemPositions({EventTaskType::TASK, EventTaskType::EVENT});
  EXPECT_EQ(two, (std::vector<float>{-80.5f, -261}));
  EXPECT_FLOAT_EQ(twoHeight, 361);
}

TEST_F(TaskViewLogicTest, TheTaskTabListsOpenTasksOrANotice) {
  // TASK in the notice column means that task rows are expected to be shown, not a notice. The
  // last two cases hold the same finished tasks and differ only in giftArea, so the waiting gift
  // alone suppresses the all-complete notice and changes the logged value from 2 to 4.
  struct Case {
    const char* name;
    std::vector<std::pair<int, TownTaskState>> held;
    int giftArea;
    std::vector<int> tasks;  // task rows
    EventTaskType notice;    // TASK: no notice
    const char* click;
  } cases[] = {
      {"open tasks", {{101, S::COMPLETE}, {102, S::STOP}, {103, S::STOP}}, -1, {102, 103}, EventTaskType::TASK, "0"},
      {"all done", {{301, S::COMPLETE}, {302, S::COMPLETE}}, -1, {}, EventTaskType::ALL_TASK_COMPLETE, "2"},
      {"all done, gift waiting", {{301, S::COMPLETE}, {302, S::COMPLETE}}, 3, {}, EventTaskType::TASK, "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.held);
    TownTaskManager::Instance().TaskGift_Area = c.giftArea;
    // Cleared before the panel exists, so the comparison at the end of the case proves that one
    // refresh logs exactly one click.
    Orv::CallTrace::Clear();
    TaskViewLogic& panel = Panel();
    panel.UpdateView(false, 0);
    // Only task rows that carry a task are collected, so rows of another type do not disturb the
    // comparison. In the gift case the list must be empty even though isShowTaskNode stays true.
    std::vector<int> ids;
    for (const auto& row : panel.rows)
      if (row.type == EventTaskType::TASK && row.TaskVo) ids.push_back(row.TaskVo->TaskID);
    EXPECT_EQ(ids, c.tasks);
    if (c.notice == EventTaskType::TASK) {
      EXPECT_TRUE(panel.isShowTaskNode);
    } else {
      EXPECT_FALSE(panel.isShowTaskNode);
      // This is an assertion that stops the test, because the next line reads the first row.
      ASSERT_EQ(panel.rows.size(), 1u);
      EXPECT_EQ(panel.rows[0].type, c.notice);
    }
    EXPECT_EQ(Clicks(), (std::vector<std::string>{std::string("AnalyticInit.OnEvent(g_task_click,{\"g_open_with_task\":") + c.click + "})"}));
  }
}

TEST_F(TaskViewLogicTest, TheGiftBarAnimatesOnlyAfterTheFirstEntry) {
  // One of the area's three tasks is complete, which gives the text 1/3 and a slider value of one
  // third.
  Hold({{101, S::COMPLETE}, {102, S::STOP}, {103, S::STOP}});
  Items().ChangeItemNum(1002, 12);
  TaskViewLogic& panel = Panel();
  panel.OnEnter();
  EXPECT_EQ(panel.progressText, "1/3");
  EXPECT_FLOAT_EQ(panel.sliderValue, 1.0f / 3);
  EXPECT_FALSE(panel.playProgressAnimation) << "first entry";
  EXPECT_EQ(panel.awardIcons.size(), 2u);
  // The status is written straight into the held task, so the bar can only learn of it through the
  // UpdateView below. The count then goes from 1 to 2, and that difference is what starts the
  // animation.
  Tasks().GetTownTaskVO(102)->TaskStatus = S::COMPLETE;
  panel.isTouchBtn = true;
  panel.UpdateView(false, 0);
  EXPECT_TRUE(panel.playProgressAnimation);
  EXPECT_EQ(panel.progressText, "2/3");
  EXPECT_FALSE(panel.isTouchBtn) << "a refresh releases the start guard";
  panel.UpdateView(false, 0);
  EXPECT_FALSE(panel.playProgressAnimation) << "nothing changed";
}

// The game was left after an area's last task and before its chest showed: the first entry of the next
// start fills the finished area's bar and opens the chest, once.
TEST_F(TaskViewLogicTest, AChestLeftWaitingByAQuitOpensOnTheFirstEntry) {
  // Area 1 is finished and task 201 is already open, so the current area is no longer the one
  // whose gift waits. The bar must still read 3/3 for area 1.
  Hold({{101, S::COMPLETE}, {102, S::COMPLETE}, {103, S::COMPLETE}, {201, S::STOP}});
  TownTaskManager::Instance().TaskGift_Area = 1;  // as a start reads it back
  // ChangeItemNum takes a difference, so subtracting the present amount sets the total to exactly
  // 500, and to 10 on the next line. The panel then holds back the unshown gift: 500 - 50 gives
  // 450 coins and 10 - 3 gives 7 stars.
  Items().ChangeItemNum(1001, 500 - Items().GetItemNum(1001));
  Items().ChangeItemNum(1002, 10 - Items().GetItemNum(1002));  // the gift (50 coins, 3 stars) among them
  TaskViewLogic& panel = Panel();
  panel.PropText = &engine::GameObject::Create("stars").AddComponent<engine::Text>();
  panel.coinNum = &engine::GameObject::Create("coins").AddComponent<engine::Text>();
  panel.OnEnter();
  EXPECT_EQ(panel.coinNum->text, "450") << "the gift shows with its chest";
  EXPECT_EQ(panel.PropText->text, "7");
  EXPECT_TRUE(panel.playProgressAnimation);
  EXPECT_EQ(panel.progressText, "3/3");
  // The chest opens over time and not inside OnEnter, so the steps must run before the gift state
  // and the removed tasks are checked.
  Step(30, 0.1f);
  EXPECT_FALSE(TownTaskManager::Instance().IsCanOpenTaskGiftView()) << "the chest opened";
  EXPECT_EQ(Tasks().GetTownTaskVO(101), nullptr) << "the finished area left the map with its chest";
}

// A later refresh after the area moved on fills the bar of the area it showed (its chest opens after
// that) instead of draining it to the new area's count; only a refresh that shows an area with a gift
// hands the first task to the debug play-through.
TEST_F(TaskViewLogicTest, AnAdvancedAreaFillsTheShownBarAndOnlyAGiftAreaOffersThePlayThrough) {
  using Held = std::vector<std::pair<int, TownTaskState>>;
  // The panel enters with the before tasks and refreshes with the after tasks. In the second case
  // the bar showed 2/3, and although 201 is now the open task it must fill to 3/3. The third case
  // changes nothing between the two, so the bar stays at 0/2 without animation.
  struct Case {
    const char* name;
    Held before, after;
    const char* text;
    bool animates, playThrough;
  } cases[] = {
      {"a task done in the area", {{101, S::COMPLETE}, {102, S::STOP}, {103, S::STOP}},
       {{101, S::COMPLETE}, {102, S::COMPLETE}, {103, S::STOP}}, "2/3", true, true},
      {"the area moved on", {{101, S::COMPLETE}, {102, S::COMPLETE}, {103, S::STOP}},
       {{101, S::COMPLETE}, {102, S::COMPLETE}, {103, S::COMPLETE}, {201, S::STOP}}, "3/3", true, true},
      {"an area without a gift", {{202, S::COMPLETE}, {301, S::STOP}}, {{202, S::COMPLETE}, {301, S::STOP}}, "0/2", false,
       false},
  };
  VxStoryAutoRun& autoRun = VxStoryAutoRun::Instance();
  // The play-through is a shared instance, so it is switched on for the whole loop and off again
  // at the end of the test.
  autoRun._isRun = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.before);
    TaskViewLogic& panel = Panel();
    panel.OnEnter();
    Hold(c.after);
    // Cleared after OnEnter, so a RUN_TASK step found below can only come from the refresh.
    autoRun.steps.clear();
    panel.UpdateView(false, 0);
    EXPECT_EQ(panel.progressText, c.text);
    EXPECT_EQ(panel.playProgressAnimation, c.animates);
    const bool offered = std::count(autoRun.steps.begin(), autoRun.steps.end(), RunCmdType::RUN_TASK) > 0;
    EXPECT_EQ(offered, c.playThrough);
    // The panel is left before the next case builds its own, so two entered panels do not overlap.
    panel.OnExit();
  }
  // The shown text is parsed back into a pair of numbers. A half that is not a number becomes 0
  // and the other half is kept, so x/7 gives 0 and 7.
  EXPECT_EQ(TaskViewLogic::ShownProgress("x/7"), (std::pair<int, int>{0, 7}));
  EXPECT_EQ(TaskViewLogic::ShownProgress("4/y"), (std::pair<int, int>{4, 0}));
  autoRun._isRun = false;
}

TEST_F(TaskViewLogicTest, RedPointsFollowTheAlbumAndTheStories) {
  Hold({{101, S::STOP}});
  TaskViewLogic& panel = Panel();
  panel.OnEnter();
  EXPECT_FALSE(panel.photoRed->activeSelf());
  // Photo 9 is the row added in SetUp. The flag reads the opposite way to the dot:
  // isOpenedPhotoRed is false while the red point is active.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::ALBUM_UPDATE_REDPOINT, engine::EventData::List{0, 9});
  EXPECT_FALSE(panel.isOpenedPhotoRed);
  EXPECT_TRUE(panel.photoRed->activeSelf());
  Stories().AddStory(3005, 103, StoryState::New);
  // The story is added directly to the story data, so the red points are recomputed by hand before
  // the flag is read.
  panel.InitRedPoint();
  EXPECT_FALSE(panel.isOpenedStoryRed);
}

TEST_F(TaskViewLogicTest, TabsOpenTheAlbumAndTheStoryPageOnce) {
  Hold({{101, S::STOP}});
  TaskViewLogic& panel = Panel();
  // The page components are attached before OnEnter so that the tab handlers have something to
  // fill.
  panel.albumNode = &engine::GameObject::Create("albumNode").AddComponent<AlbumNodeLogic>();
  panel.areaStoryNode = &engine::GameObject::Create("areaStoryNode").AddComponent<AreaStoryViewLogic>();
  panel.OnEnter();
  panel.OnShowPhotoNode();
  EXPECT_EQ(panel.PageIndex, 2);
  EXPECT_EQ(panel.albumNode->items.size(), 1u);
  panel.OnShowFriendNode();
  EXPECT_EQ(panel.albumNode->shownType, PhotoType::Character);
  // The list is emptied by hand so that any refill by the second call would be visible.
  panel.albumNode->items.clear();
  panel.OnShowFriendNode();
  EXPECT_TRUE(panel.albumNode->items.empty()) << "the shown tab again does nothing";
  panel.OnShowStoryNode();
  EXPECT_EQ(panel.PageIndex, 3);
  // Drops the clicks logged while entering, so the single one counted below belongs to the return
  // to the task tab.
  Orv::CallTrace::Clear();
  panel.OnShowTaskNode();
  EXPECT_EQ(panel.PageIndex, 0);
  EXPECT_EQ(Clicks().size(), 1u);
}

TEST_F(TaskViewLogicTest, AnOpenPanelAsksTheTopBarForItsItemsAndCounters) {
  Hold({{101, S::STOP}});
  TaskViewLogic& panel = Panel();
  // Both counters have to listen before OnEnter, because the panel sends these events while it
  // enters.
  EventCounter back(static_cast<int>(UserEventType::TOP_BACK_SUB_UPDATE));
  EventCounter counters(static_cast<int>(UserEventType::TOP_ADD_SUB_UPDATE));
  panel.OnEnter();
  EXPECT_EQ(back.count, 1) << "its close is the top bar's back entry";
  ASSERT_EQ(counters.count, 1);
  // Payloads are kept as text, so the expected list is converted too. Its order is part of the
  // check: it is TopSub from the end to the start with BACK left out, as BACK is announced by its
  // own event.
  EXPECT_EQ(counters.payloads[0], engine::EventData(engine::EventData::List{
                                      engine::EventData::List{static_cast<int>(TopUIInfoType::STAR), 0},
                                      engine::EventData::List{static_cast<int>(TopUIInfoType::COIN), 0},
                                      engine::EventData::List{static_cast<int>(TopUIInfoType::MONEY), 0}})
                                      .ToString());
  EXPECT_EQ(TaskViewLogic::TopSub, (std::vector<TopUIInfoType>{TopUIInfoType::BACK, TopUIInfoType::COIN,
                                                                TopUIInfoType::MONEY, TopUIInfoType::STAR}));
}

TEST_F(TaskViewLogicTest, TheBackKeyIsRefusedWhileAnAnimationPlaysOrBackIsOff) {
  Hold({{101, S::STOP}});
  TaskViewLogic& panel = Panel();
  EXPECT_FALSE(panel.OnBackPressed()) << "no live panel yet";
  panel.OnEnter();
  // Each guard is tested alone: the animation flag is cleared again before isBackPressed is
  // switched off, so the second refusal cannot be due to the first flag.
  panel.isPlayAnimation = true;
  EXPECT_FALSE(panel.OnBackPressed());
  panel.isPlayAnimation = false;
  panel.isBackPressed = false;
  EXPECT_FALSE(panel.OnBackPressed());
  EXPECT_EQ(TaskViewLogic::taskLogic.Get(), &panel) << "refused, the panel stays";
}

TEST_F(TaskViewLogicTest, AClosedPanelIsKeptAndShownAgain) {
  Hold({{101, S::STOP}});
  // The parent for kept panels must exist before the close, which moves the panel object under it
  // and does not destroy it.
  TaskViewLogic::cacheObjectParent = &engine::GameObject::Create("CacheObjecParent");
  TaskViewLogic& panel = Panel();
  panel.OnEnter();
  ASSERT_EQ(TaskViewLogic::taskLogic.Get(), &panel);
  int closeShows = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::MAIN_POP_CLOSE_SHOW, Orv::EventListener::Forever([&](int, const engine::EventData&) { ++closeShows; }, "t"));
  panel.onClickCloseView();
  EXPECT_EQ(panel.gameObject().parent(), TaskViewLogic::cacheObjectParent.Get());
  EXPECT_EQ(closeShows, 1);

  int shown = 0;
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // Taken while the panel is closed, so it serves as the base for both the rise by one on Show and
  // the return after the story closes it.
  const int counted = views.GetOpenViewIdx();
  TaskViewLogic::Show(nullptr, [&] { ++shown; });
  EXPECT_EQ(views.GetOpenViewIdx(), counted + 1) << "an open panel is a counted view";
  EXPECT_EQ(panel.gameObject().parent(), Orv::ViewManager::Instance().normal.Get());
  EXPECT_TRUE(panel.Data) << "a fresh open data";
  EXPECT_EQ(shown, 0) << "the callback waits for the entry animation";
  Step(11);
  EXPECT_EQ(shown, 1);

  // A starting story closes it again behind the touch blocker.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY);
  EXPECT_EQ(panel.gameObject().parent(), TaskViewLogic::cacheObjectParent.Get());
  EXPECT_EQ(closeShows, 2);
  EXPECT_EQ(views.GetOpenViewIdx(), counted) << "and counted no more once closed";
  // The panel is already closed here, so a listener left over from the open panel would raise
  // closeShows to 3.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY);
  EXPECT_EQ(closeShows, 2) << "its story listener went with the close";
}

// The task line as played: the panel shows the bar, a task completes from it and its story closes the
// panel, and the panel comes back later (the same object): the bar moves on to count that task after
// its short pause, and stays there on the next entry.
TEST_F(TaskViewLogicTest, TheBarCountsATaskDoneWhileThePanelWasAway) {
  Hold({{101, S::COMPLETE}, {102, S::STOP}, {103, S::STOP}});
  TaskViewLogic::cacheObjectParent = &engine::GameObject::Create("CacheObjecParent");
  TaskViewLogic& panel = Panel();
  // The label gets its text from the running bar, so this test reads what is displayed at each
  // step and not just the progressText value.
  panel.progressLabel = &engine::GameObject::Create("progressText", &panel.gameObject().transform(), true)
                             .AddComponent<engine::Text>();
  panel.OnEnter();
  Step(30);
  ASSERT_EQ(panel.progressLabel->text, "1/3");
  // The task completes while the panel is still open, and the story closes it two steps later,
  // before the bar has moved. The label therefore still holds 1/3 when the same object is shown
  // again.
  Complete(102);
  Step(2);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY);
  Step(30);
  TaskViewLogic::Show(nullptr, nullptr);
  Step(5);
  EXPECT_EQ(panel.progressLabel->text, "1/3") << "the bar waits a moment before it moves";
  Step(25);
  EXPECT_EQ(panel.progressLabel->text, "2/3");
  // Closes and reopens with no task done in between, so the bar has no difference to play and must
  // not fall back to 1/3.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY);
  TaskViewLogic::Show(nullptr, nullptr);
  Step(30);
  EXPECT_EQ(panel.progressLabel->text, "2/3") << "and keeps it on the next entry";
}

// The rows come from the scene event model: none in the task group, none while an event runs, and in the
// event group none here either, as no unlocked town has an open area. (This once counted the model's
// noted asks; the model answers for real now.)
TEST_F(TaskViewLogicTest, SceneEventRowsComeOnlyInTheEventGroupWhileNoEventRuns) {
  Hold({{101, S::STOP}});
  struct Case {
    const char* group;  // the task-event experiment's value: event group ; task group
    int runningEvent;
  };
  // The first case has the event group on and no event running, the second adds a running event,
  // and the third uses the task group. All three must end with the single row of task 101.
  for (const Case& c : {Case{"1;0", -1}, Case{"1;0", 2}, Case{"0;1", -1}}) {
    SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.runningEvent));
    ABTestManager::Instance().SetTaskEventABTestValue(c.group);
    // The configuration is updated after the value is set, and the assertion below confirms that
    // the group took effect before the rows are judged.
    ABTestManager::Instance().UpdateTaskEventConfig();
    ASSERT_EQ(ABTestManager::Instance().GetEventState(), c.group[0] == '1');
    Models().sceneEventModel->userSceneEventVO.CurSceneEventRestID = c.runningEvent;
    TaskViewLogic& panel = Panel();
    panel.UpdateView(false, 0);
    ASSERT_EQ(panel.rows.size(), 1u);
    EXPECT_FALSE(panel.isAddEventItem);
  }
}

}  // namespace
}  // namespace yelvo::test
