// The task row's start: paying, the guard, the advert, the town switch, completing and the end handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "player/UserDataModel.h"
#include "core/ObjectManager.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainPopManager.h"
#include "platform/SDKManager.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "tasks/TaskLineTest.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/UnLockSlotCompleteData.h"
#include "town/TownSlotVO.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "story/views/StoryViewLogic.h"
#include "ui/StarFlyData.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

using S = TownTaskState;

class TaskItemLogicTest : public TaskLineTest {
 protected:
  void SetUp() override {
    TaskLineTest::SetUp();
    SetUpViews();
    // The player stands in town 1, where the rows' tasks are (their map defaults to "TownMap_1").
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
    auto& table = StaticDataManager::GetInstance().TaskMap;
    table.list.push_back(engine::json::FromJson<ITownTaskVO>(R"({"TaskID":150,"Area":1,"Props":1050,"PropNum":4,"BuildID":2009})"));
    table.list.push_back(engine::json::FromJson<ITownTaskVO>(R"({"TaskID":160,"Area":1,"PropNum":0})"));
    table.InitMap();
    Hold({{101, S::COMPLETE}, {102, S::STOP}, {103, S::STOP}, {150, S::STOP}, {160, S::STOP}});
    panel = &engine::GameObject::Create("TaskView").AddComponent<TaskViewLogic>();
    Orv::CallTrace::Clear();
  }
  void TearDown() override {
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
    TaskLineTest::TearDown();
  }
  TaskItemLogic& Row(int id) {
    auto& row = engine::GameObject::Create("Row" + std::to_string(id)).AddComponent<TaskItemLogic>();
    row.Init(id, panel);
    return row;
  }
  static void Advance(int frames = 1, float dt = 0.5f) {
    for (int i = 0; i < frames; ++i) Orv::TimeManager::Instance().Update(dt);
  }
  static bool Done(int id) { return Tasks().GetTownTaskVO(id)->TaskStatus == S::COMPLETE; }
  TaskViewLogic* panel = nullptr;
};

TEST_F(TaskItemLogicTest, StartKindsPayAndRecordTheirSpend) {
  struct Case {
    const char* name;
    int task;
    int stars;
    bool advert;        // the advert button
    int videoAnswer;    // -1 no video ready, 0 not watched, 1 watched
    bool complete;
    int spendType;
    int starsAfter;
    int useTally;
    bool guardAfter;
  } cases[] = {
      {"stars, exactly the price", 102, 10, false, -1, true, 0, 0, 10, true},
      {"stars lacking", 102, 9, false, -1, false, -1, 9, 0, false},
      {"free task", 160, 0, false, -1, true, -1, 0, 0, true},
      {"advert watched", 150, 2, true, 1, true, 1, 2, 0, true},
      {"advert not watched", 150, 2, true, 0, false, -1, 2, 0, false},
      {"no advert ready", 150, 2, true, -1, false, -1, 2, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.stars > 0) Items().ChangeItemNum(1002, c.stars);
    SDKManager::Instance().rewardVideoReady = c.videoAnswer >= 0;
    TaskItemLogic& row = Row(c.task);
    ExpectErrors quiet;  // the pop-ups' layouts are not in this test's data
    c.advert ? row.OnStartTaskClick_AD() : row.OnStartTaskClick_Star();
    if (c.videoAnswer >= 0 && c.advert) SDKManager::Instance().FinishRewardVideo(c.videoAnswer == 1);
    EXPECT_EQ(Done(c.task), c.complete);
    EXPECT_EQ(Tasks().GetTownTaskVO(c.task)->Spend_type, c.spendType);
    EXPECT_EQ(Items().GetItemNum(1002), c.starsAfter);
    EXPECT_EQ(Items().GetItemUsedMap(1002), c.useTally) << "only a star start spends stars";
    EXPECT_EQ(panel->isTouchBtn, c.guardAfter);
  }
}

TEST_F(TaskItemLogicTest, TheGuardHoldsUntilTheTimerAndRefusesOtherRows) {
  Items().ChangeItemNum(1002, 30);
  TaskItemLogic& first = Row(102);
  TaskItemLogic& second = Row(103);
  first.OnStartTaskClick_Star();
  EXPECT_TRUE(Done(102));
  second.OnStartTaskClick_Star();
  second.OnStartTaskClick_AD();
  EXPECT_FALSE(Done(103)) << "one start at a time";
  EXPECT_EQ(Items().GetItemNum(1002), 20);
  Advance(9);  // 3.5 s after the completion, counting the timer's first advance
  EXPECT_FALSE(panel->isTouchBtn);
  second.OnStartTaskClick_Star();
  EXPECT_TRUE(Done(103));
}

TEST_F(TaskItemLogicTest, TheTownSwitchComesFirstAndTwoAdvertTapsCompleteOnce) {
  SDKManager::Instance().rewardVideoReady = true;
  TaskItemLogic& row = Row(150);
  {
    // The player stands in town 2: the switch to the row's town 1 starts once and nothing else happens yet.
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 2;
    ExpectErrors quiet;  // the cloud transition's layout may be missing from this test's data
    row.OnStartTaskClick_AD();
    row.OnStartTaskClick_AD();
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnimalMrg.ResetData").size(), 1u) << "one town switch";
    EXPECT_TRUE(TownTaskManager::Instance().isSwitchingMap);
    EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("SDKManager.ShowRewardVdeo").empty());
    EXPECT_FALSE(Done(150));
  }
  // In the row's town the advert plays at once; two taps still complete once.
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  TownTaskManager::Instance().isSwitchingMap = false;
  panel->isTouchBtn = false;
  Orv::CallTrace::Clear();
  row.OnStartTaskClick_AD();
  row.OnStartTaskClick_AD();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("SDKManager.ShowRewardVdeo(13)").size(), 1u);
  SDKManager::Instance().FinishRewardVideo(true);
  EXPECT_TRUE(Done(150));
  EXPECT_EQ(Tasks().GetTownTaskVO(150)->Spend_type, 1);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_task_complete").size(), 1u) << "rewards paid once";
}

TEST_F(TaskItemLogicTest, StartsAreRefusedBeforePayingWhileTheTaskLineIsBusy) {
  Items().ChangeItemNum(1002, 10);
  TaskItemLogic& row = Row(102);
  VxStoryManager::Instance().isStorying = true;
  ExpectErrors quiet;
  row.OnStartTaskClick_Star();
  EXPECT_FALSE(Done(102));
  EXPECT_EQ(Items().GetItemNum(1002), 10);
  EXPECT_FALSE(panel->isTouchBtn);
  VxStoryManager::Instance().isStorying = false;
  TownTaskManager::Instance().isSwitchingMap = true;
  row.OnStartTaskClick_AD();
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("SDKManager.ShowRewardVdeo").empty());
  TownTaskManager::Instance().isSwitchingMap = false;
  row.OnStartTaskClick_Star();
  EXPECT_TRUE(Done(102));
}

TEST_F(TaskItemLogicTest, TheEndHandlerWithAndWithoutStory) {
  Items().ChangeItemNum(1002, 30);
  // 102 has no story: the panel closes, the slot's build is shown, the queue runs again. No top bar
  // flies the star here, so the row goes on by itself once the flight's wait has passed.
  Row(102).OnStartTaskClick_Star();
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotView").empty());
  Advance(4);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotView"),
            (std::vector<std::string>{"TownSlotManager.BuildSlotView(2002,1)"}));
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskViewLogic.StartStoryEvent").size(), 1u);
  EXPECT_TRUE(MainPopManager::Instance().CanPop);
  EXPECT_EQ(TownTaskManager::Instance().taskState, TaskState::STOP);

  // 101 with a story: the story's build events show the build, not the row.
  Hold({{101, S::STOP}});
  Orv::CallTrace::Clear();
  panel->isTouchBtn = false;
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 2;  // 101 plays in town 2
  {
    // The story manager is asked for story 5001; with no "StoryList" row for it, it logs and ends at once.
    ExpectErrors errors;
    Row(101).OnStartTaskClick_Star();
    Advance(4);
    EXPECT_EQ(errors.Count(), 1);
  }
  EXPECT_TRUE(Done(101));
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotView").empty());
  EXPECT_TRUE(MainPopManager::Instance().CanPop);
}

TEST_F(TaskItemLogicTest, TheStoryFollowsTheStarsLandingOnceAndAFreeStartFliesNoStar) {
  Items().ChangeItemNum(1002, 30);
  std::vector<Orv::StarFlyData> flights;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::TOPUI_STAR_FLY, Orv::EventListener::Forever([&flights](int, const engine::EventData& d) {
        flights.push_back(Orv::StarFlyData::FromEventData(d));
      }, "test.StarFly"));
  TaskItemLogic& row = Row(102);
  engine::GameObject& star = engine::GameObject::Create("star", &engine::GameObject::Create("starBtn").transform());
  star.transform().set_position({3, 4, 0});
  row.startNode_starBtn = &star.transform().parent()->gameObject();
  row.OnStartTaskClick_Star();
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].StarNum, 1);
  EXPECT_FLOAT_EQ(flights[0].Scale, 0.3f);
  EXPECT_EQ(flights[0].EndPos, (engine::Vector3{3, 4, 0}));
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotView").empty()) << "the star is still flying";
  flights[0].OnCompleteCallback.TryInvoke(true);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotView").size(), 1u);
  Advance(4);  // the flight's wait passes: nothing plays a second time
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotView").size(), 1u);
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::TOPUI_STAR_FLY,
                                                    Orv::EventListener::Forever(nullptr, "test.StarFly"));
}

TEST_F(TaskItemLogicTest, TheLandedStarRaisesThePriceLabelAndTheStoryFollowsIt) {
  Items().ChangeItemNum(1002, 30);
  TaskItemLogic& row = Row(102);
  engine::GameObject& button = engine::GameObject::Create("starBtn");
  engine::GameObject& star = engine::GameObject::Create("star", &button.transform());
  star.transform().set_position({3, 4, 0});
  row.startNode_starBtn = &button;
  engine::GameObject& effect = engine::GameObject::Create("rspStarEffect");
  effect.SetActive(false);
  row.rspStarEffect = &effect;
  engine::GameObject& label = engine::GameObject::Create("StarMoveUpMode", nullptr, true);
  engine::GameObject::Create("Num", &label.transform(), true).AddComponent<engine::Text>();
  label.SetActive(false);
  row.StarMoveUpMode = &label;
  engine::Transform& canvas = Orv::ViewManager::Instance().canvas->transform();
  const size_t before = canvas.childCount();

  row.OnStartTaskClick_Star();
  Advance(16, 0.1f);  // no top bar flies the star: the row's own wait lands it at 1.5 s
  EXPECT_TRUE(effect.activeSelf());
  EXPECT_EQ(effect.transform().parent(), &star.transform()) << "the effect moves onto the button's star";
  ASSERT_EQ(canvas.childCount(), before + 1) << "the price label under the UI canvas";
  engine::GameObject* shown = &canvas.GetChild(canvas.childCount() - 1)->gameObject();
  const engine::Handle<engine::GameObject> kept(shown);
  EXPECT_EQ(shown->GetComponentInChildren<engine::Text>(true)->text,
            "-" + std::to_string(StaticDataManager::GetInstance().TaskMap.GetItem(102)->PropNum));
  EXPECT_FALSE(shown->activeSelf()) << "hidden for its first 0.3 s";
  Advance(4, 0.1f);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotView").empty()) << "the label plays first";
  Advance(5, 0.1f);
  Step(1, 0.01f);  // destroyed at the frame's end
  EXPECT_FALSE(kept.Get()) << "gone after its 0.4 s";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotView").size(), 1u);
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(TaskItemLogicTest, ATaskWithoutStoryOrSlotGivesTheScreenBack) {
  // 103 has neither a story nor a slot: no build would ever lift the touch blocker the closing panel put
  // up, so the end handler lifts it itself and builds nothing.
  Items().ChangeItemNum(1002, 30);
  Row(103).OnStartTaskClick_Star();
  Advance(4);
  EXPECT_TRUE(Done(103));
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskViewLogic.StartStoryEvent").size(), 1u);
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotView").empty());
  ASSERT_NE(Orv::ViewManager::Instance().touchMask.Get(), nullptr);
  EXPECT_FALSE(Orv::ViewManager::Instance().touchMask->activeSelf());
  EXPECT_TRUE(MainPopManager::Instance().CanPop);
}

// A task without story hands its slot's build to the town. A build that shows at once slides the
// letterbox in over the reveal, whose unlock lifts it again and brings the task panel back (the debug
// auto-play's step). A slot that builds on a timer has nothing to reveal until the timer has run out and
// the slot is tapped: the screen comes back at once, with the letterbox out and the panel's step asked
// for, since no unlock would ever come to do it.
TEST_F(TaskItemLogicTest, ATaskWhoseSlotBuildsOnATimerGivesTheScreenBackAtOnce) {
  auto& table = StaticDataManager::GetInstance().TaskMap;
  table.list.push_back(engine::json::FromJson<ITownTaskVO>(R"({"TaskID":170,"Area":1,"PropNum":1,"BuildID":2003,"Timer":60})"));
  table.list.push_back(engine::json::FromJson<ITownTaskVO>(R"({"TaskID":171,"Area":1,"PropNum":1,"BuildID":2004})"));
  table.InitMap();
  struct Case {
    const char* name;
    int task, slot;
    bool timed;
  } cases[] = {{"a build on a timer", 170, 2003, true}, {"a build shown at once", 171, 2004, false}};
  VxStoryAutoRun& autoRun = VxStoryAutoRun::Instance();
  autoRun._isRun = true;  // the debug auto-play: the panel's return is one of its steps
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold({{c.task, S::STOP}});
    Models().townModel->SaveSlot(c.slot, TownSlotVO{});
    // The story view's letterbox, its bars out of sight.
    engine::GameObject& view = engine::GameObject::Create("StoryView");
    auto& letterbox = view.AddComponent<StoryViewLogic>();
    for (auto* bar : {&letterbox.top_block, &letterbox.bottom_block})
      *bar = &engine::GameObject::Create("bar", &view.transform(), true).AddComponent<engine::Image>();
    VxStoryManager::Instance().mStoryView = &view;
    autoRun.steps.clear();
    Items().ChangeItemNum(1002, 30);
    Orv::CallTrace::Clear();
    Row(c.task).OnStartTaskClick_Star();
    Advance(4);
    ASSERT_TRUE(Done(c.task));
    ASSERT_EQ(Models().townModel->GetSlotVOById(c.slot)->BuildStatus,
              c.timed ? SlotBuildStatus::SBS_BUILDING : SlotBuildStatus::SBS_COSPLAYED);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotView"),
              (std::vector<std::string>{"TownSlotManager.BuildSlotView(" + std::to_string(c.slot) + ",1)"}));
    EXPECT_EQ(letterbox.isDispatchMainEvent, !c.timed) << "the letterbox slides in only over a reveal";
    const bool panelStep = std::count(autoRun.steps.begin(), autoRun.steps.end(), RunCmdType::OPEN_TASK_VIEW) == 1;
    EXPECT_EQ(panelStep, c.timed) << "the row asks for the panel only when no unlock will";
    ASSERT_NE(Orv::ViewManager::Instance().touchMask.Get(), nullptr);
    EXPECT_FALSE(Orv::ViewManager::Instance().touchMask->activeSelf());
    VxStoryManager::Instance().mStoryView = {};
    engine::DestroyImmediate(&view);
    Advance(4);  // the start guard lets go 3.5 s after the start
  }
  autoRun._isRun = false;
}

// A task without story shows its slot's build in the town, under the letterbox, in place of the story a
// task with one plays. The home's pop-ups wait for it as they wait for a story: the queue stays held from the
// start until the build has played out and the bars have left, and is asked again then (an event's screen
// whose clock ran out meanwhile, or a pop-up due behind the panel, opens over the town, not over the build).
TEST_F(TaskItemLogicTest, ABuildShownInPlaceOfAStoryHoldsTheHomePopUpsUntilTheLetterboxHasLeft) {
  auto& table = StaticDataManager::GetInstance().TaskMap;
  table.list.push_back(engine::json::FromJson<ITownTaskVO>(R"({"TaskID":171,"Area":1,"PropNum":1,"BuildID":2004})"));
  table.InitMap();
  Hold({{171, S::STOP}});
  Models().townModel->SaveSlot(2004, TownSlotVO{});
  engine::GameObject& view = engine::GameObject::Create("StoryView", nullptr, true);
  auto& letterbox = view.AddComponent<StoryViewLogic>();
  for (auto* bar : {&letterbox.top_block, &letterbox.bottom_block})
    *bar = &engine::GameObject::Create("bar", &view.transform(), true).AddComponent<engine::Image>();
  letterbox.OnEnter();  // listens for the build's end as the open view does
  VxStoryManager::Instance().mStoryView = &view;
  int asked = 0;
  const auto askedListener =
      Orv::EventListener::Owned(&letterbox, "TaskItemLogicTest.asked", [&](int, const engine::EventData&) { ++asked; });
  Orv::EventManager::Instance().AddEventListener(UserEventType::MAIN_POP_CLOSE_SHOW, askedListener);
  const auto frames = [](int n) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(0.1f);
      engine::Application::Get().Tick(0.1f);
    }
  };
  Items().ChangeItemNum(1002, 30);
  Row(171).OnStartTaskClick_Star();
  EXPECT_FALSE(MainPopManager::Instance().CanPop) << "held from the start";
  int n = 0;
  for (; n < 40 && !Done(171); ++n) frames(1);
  ASSERT_TRUE(Done(171));
  for (; n < 40 && Orv::CallTrace::CallsStartingWith("TaskViewLogic.StartStoryEvent").empty(); ++n) frames(1);
  ASSERT_TRUE(letterbox.isDispatchMainEvent) << "the bars are in over the build";
  const int askedAtTheBuild = asked;
  EXPECT_FALSE(MainPopManager::Instance().CanPop) << "the build plays: the queue stays held";
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SLOT_UNLOCK_COMPLETE,
                                              UnLockSlotCompleteData{171, 2004, BuildSlotOpenSource::TASK}.ToEventData());
  frames(14);
  EXPECT_TRUE(letterbox.isDispatchMainEvent);
  EXPECT_FALSE(MainPopManager::Instance().CanPop) << "1.5 s after the build's end the bars are still in";
  EXPECT_EQ(asked, askedAtTheBuild);
  frames(10);
  EXPECT_FALSE(letterbox.isDispatchMainEvent) << "the bars have left";
  EXPECT_TRUE(MainPopManager::Instance().CanPop) << "the queue is free again";
  EXPECT_EQ(asked, askedAtTheBuild + 1) << "and asked for what waited";
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::MAIN_POP_CLOSE_SHOW, askedListener);
  VxStoryManager::Instance().mStoryView = {};
  engine::DestroyImmediate(&view);
}

TEST_F(TaskItemLogicTest, TheFixedLabelsTakeTheirTextsAndARefreshHidesTheStarEffect) {
  LocalizedLang::InitLocalizationLang();
  ASSERT_NE(LocalizedLang::GetLangModel(), nullptr);
  TaskItemLogic& row = Row(102);
  auto label = [&](const char* name) {
    return engine::Handle<engine::Text>(&engine::GameObject::Create(name, &row.transform()).AddComponent<engine::Text>());
  };
  row.completeTxt = label("complete");
  row.mainTxt = label("main");
  row.additionTxt = label("addition");
  row.startNowTxts = {label("start")};
  row.freeTxts = {label("free")};
  row.adTxts = {label("ad"), label("ad2")};
  row.SetLocalization();
  const std::pair<engine::Text*, LangTypeKey> cases[] = {
      {row.completeTxt.Get(), LangTypeKey::Complete},   {row.mainTxt.Get(), LangTypeKey::Task_Task_Type},
      {row.additionTxt.Get(), LangTypeKey::AdditionTask}, {row.startNowTxts[0].Get(), LangTypeKey::StartNow},
      {row.freeTxts[0].Get(), LangTypeKey::Free},        {row.adTxts[0].Get(), LangTypeKey::AD},
      {row.adTxts[1].Get(), LangTypeKey::AD}};
  for (const auto& [text, key] : cases) {
    SCOPED_TRACE(LangTypeKeyName(key));
    ASSERT_NE(LocalizedLang::GetUIValueByKey(key), "");
    EXPECT_EQ(text->text, LocalizedLang::GetUIValueByKey(key));
  }
  auto& effect = engine::GameObject::Create("rspStarEffect", &row.transform());
  row.rspStarEffect = &effect;
  row.UpdateView();
  EXPECT_FALSE(effect.activeSelf()) << "the landing effect of an earlier start is hidden";
}

}  // namespace
}  // namespace yelvo::test
