// The whole game with a weekend period on the stand-in server, the clock in its first counting section: a
// fresh home gets the warm-up view, whose reward the chest pays, then the main view; two main-line levels
// won through the input queue reach the first goal; back home the main view pops, runs its ruler and the
// chest pays the goal; the saved record keeps the count and the claim across a restart, and the goal is not
// paid again. The warm-up's screen coming due while a task's build plays in the town waits for that build.
// A warm-up whose clock runs out while a level is played offers its gift back home, once; one that runs on
// through a level is counted by the garden's icon from the time left at the arrival home, from the first
// frame the home is seen (also when the icon stood through the level, Play pressed as a window closed).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "e2e/StoreRunTestFixture.h"
#include "e2e/WheelSwipe.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainPopFirstMoment.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewManager.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/weekend/WeekendGoLevelIconLogic.h"
#include "story/VxStoryManager.h"
#include "story/views/StoryViewLogic.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownSlotManager.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "minigames/weekend/WeekendGoLevelPreViewLogic.h"
#include "minigames/weekend/WeekendGoLevelViewLogic.h"
#include "player/ItemDataModel.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/LocalizedLang.h"
#include "results/SuccessViewLogic.h"
#include "level/GameViewLogic.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

class WeekendRunTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override {
    return {"--activities", std::string(YELVO_SOURCE_DIR) + "/tests/e2e/weekend_seed.json"};
  }
  // The task line's home logged in, its tutorials done, the garden past its warm-up with the warm-up's
  // reward still waiting and its screen closed unclaimed (to come again); `icon` the garden's icon on it.
  void HomeWithTheWarmUpsScreenToCome(WeekendGoLevelIconLogic*& icon) {
    nlohmann::json saved = ReadHome("task_line_home.json");
    saved["GUIDE_VO"] = R"({"list":["Guide_1_001","Guide_2_001","Guide_2_002","Guide_2_003","Guide_3_001","Guide_5_001","Guide_5_002","Guide_5_004"]})";
    WriteHome(saved);
    MainUIViewLogic* home = ToHomeLoggedIn();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(Wait([] { return Weekend().GetCurActivitySection() == WeekendGoLevelSection::Section_2; }));
    ASSERT_TRUE(Weekend().CanPopWeekendGoLevelSectionView(1)) << "the warm-up reward waits";
    Frames(60 * 3);
    CloseQueuedViews();  // closed, not claimed: the warm-up's screen stays to come
    CloseQueuedViews();
    ASSERT_EQ(Showing<WeekendGoLevelPreViewLogic>(), nullptr);
    for (WeekendGoLevelIconLogic* i : home->gameObject().GetComponentsInChildren<WeekendGoLevelIconLogic>())
      if (i->gameObject().activeInHierarchy()) icon = i;
    ASSERT_NE(icon, nullptr) << "the garden's icon on the home";
  }
  // The task line's home, its early guides done (no guide holds the home's buttons), logged in.
  MainUIViewLogic* ToTheTaskLineHomeLoggedIn() {
    nlohmann::json saved = ReadHome("task_line_home.json");
    saved["GUIDE_VO"] = R"({"list":["Guide_1_001","Guide_2_001","Guide_2_002","Guide_2_003","Guide_3_001","Guide_5_001","Guide_5_002","Guide_5_004"]})";
    WriteHome(saved);
    return ToHomeLoggedIn();
  }
  // The task line's home logged in with section 2 running, the warm-up's gift handed out and the garden
  // seen in this run; one level won in the section (the first goal, at 2, one level away).
  void HomeInSection2WithTheGardenSeen() {
    ASSERT_NE(ToTheTaskLineHomeLoggedIn(), nullptr);
    ASSERT_TRUE(Wait([] { return Weekend().GetCurActivitySection() == WeekendGoLevelSection::Section_2; }));
    WeekendGoLevelVO& r = Weekend().userWeekendGoLevelVO;
    r.AutoPopSection_1 = r.AutoPopSection_1_Claim = r.AutoPopSection_2 = true;
    r.FristSectionPassStage = r.FristSectionSeeStage = 1;
    Weekend().hasPopWeekendGolevelView = true;
    Weekend().SaveUserPBData();
    CloseQueuedViews();
  }
  static WeekendGoLevelModel& Weekend() { return *ObjectManager::GetInstance().weekendGoLevelModel; }
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1001); }
  // Taps the open chest's claim button once it takes taps.
  static void ClaimChest() {
    TaskView_openbox_nodeLogic* chest = Showing<TaskView_openbox_nodeLogic>();
    ASSERT_NE(chest, nullptr);
    Wait([chest] { return chest->isEnableClick; }, 60 * 5);
    Tap(chest->ButtonCanvasGroup->gameObject(), 30);
  }
  static std::string OpenViews() {
    std::string open;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get()) open += h->gameObject().name() + " ";
    return "open: " + open + "; stage " + std::to_string(ObjectManager::GetInstance().gameDataModel->gameDataVO->stage) +
           "; mask " + std::to_string(Orv::ViewManager::Instance().GetTouchMaskVisible());
  }
  // Closes whatever else the home queue or the results led to (offers, reminders, the task panel), so
  // that the level can start: every view but the home screen's own and the weekend's.
  static void CloseOtherPopUps() {
    const std::vector<std::string> kept = {"TopUIView(Clone)", "TownView(Clone)", "CharacterView(Clone)",
                                           "MainUIView(Clone)"};
    for (int round = 0; round < 8; ++round) {
      Orv::BaseViewLogic* other = nullptr;
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
        Orv::BaseViewLogic* v = h.Get();
        if (v && !v->IsClosed() && std::find(kept.begin(), kept.end(), v->gameObject().name()) == kept.end() &&
            !dynamic_cast<WeekendGoLevelViewLogic*>(v) && !dynamic_cast<WeekendGoLevelPreViewLogic*>(v) &&
            !dynamic_cast<TaskView_openbox_nodeLogic*>(v))
          other = v;
      }
      if (!other) return;
      Orv::ViewManager::Instance().CloseView(&other->gameObject(), false);
      Frames(60);
    }
  }
  // The level on screen, or the one the home screen's play button starts, won with every word through
  // the input queue; the results left by their home (or main) button. `inLevel` runs once the level shows.
  static void WinALevel(const std::function<void()>& inLevel = {}) {
    Frames(120);
    if (!Showing<GameViewLogic>()) {
      CloseOtherPopUps();
      Wait([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
      MainUIViewLogic* home = Showing<MainUIViewLogic>();
      ASSERT_NE(home, nullptr) << OpenViews();
      Tap(home->PlayGameBtn->gameObject(), 1);
    }
    ASSERT_TRUE(Wait([] { return Showing<GameUIViewLogic>() && Showing<GameViewLogic>(); }, 60 * 30)) << OpenViews();
    Frames(60);
    if (inLevel) inLevel();
    GameUIViewLogic* ui = Showing<GameUIViewLogic>();
    GameViewLogic* game = Showing<GameViewLogic>();
    const auto& done = game->GetNowPlane()->GetPlaneLogicData()->m_fillWordList;
    std::string missed;
    for (const std::string& w : game->csvData->RightWordsList) {
      // A second swipe where the first met the wheel still settling.
      for (int attempt = 0; attempt < 2 && std::find(done.begin(), done.end(), w) == done.end(); ++attempt) {
        SwipeWordOnWheel(*ui, w, [] { Frames(1); });
        Frames(150);
      }
      if (std::find(done.begin(), done.end(), w) == done.end()) missed += w + " ";
    }
    EXPECT_EQ(missed, "") << "every word filled";
    ASSERT_TRUE(Wait([] { return Showing<SuccessViewLogic>() != nullptr; }, 60 * 15)) << OpenViews();
    SuccessViewLogic* results = Showing<SuccessViewLogic>();
    Wait([results] { return results->CommonButton->gameObject().activeInHierarchy(); }, 60 * 10);
    const bool next = results->btnType == SuccessViewLogic::BTNType::Next_Normal;
    Tap(next ? results->HomeBtn->gameObject() : results->CommonButton->gameObject(), 1);
    ASSERT_TRUE(Wait([] { return Showing<SuccessViewLogic>() == nullptr; }, 60 * 20)) << OpenViews();
  }
  // On the stored home with section 2 running: the warm-up reward claimed through its chest, then two
  // main-line levels won, which reach the first goal (2 levels, 50 coins).
  void WarmUpClaimedAndTheFirstGoalReached() {
    engine::PlayerPrefs::UseMemory(false);  // the store file, for the restart on this home
    // The early guides done, so that no guide holds the home screen's buttons between the levels.
    nlohmann::json saved = ReadHome("task_line_home.json");
    saved["GUIDE_VO"] = R"({"list":["Guide_1_001","Guide_2_001","Guide_2_002","Guide_2_003","Guide_3_001","Guide_5_001","Guide_5_002","Guide_5_004"]})";
    WriteHome(saved);
    MainUIViewLogic* home = ToHomeLoggedIn();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(Wait([] { return Weekend().GetCurActivitySection() == WeekendGoLevelSection::Section_2; }))
        << "the listed period is adopted and its section 2 runs: period " << Weekend().activityDataVo.activitySoleId
        << ", record " << Weekend().userWeekendGoLevelVO.ToJson() << ", assets complete "
        << StaticDataManager::GetInstance().IsLoadFinish() << ", now " << Orv::TimeManager::GetTimeStamp(true);
    EXPECT_EQ(Weekend().activityDataVo.activitySoleId, "8101");

    // The warm-up reward waits: the queue shows the warm-up view (at the latest on the next home visit).
    if (!Wait([] { return Showing<WeekendGoLevelPreViewLogic>() != nullptr; }, 60 * 10)) {
      Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW, engine::EventData::List{false, true});
      Wait([] { return Showing<WeekendGoLevelPreViewLogic>() != nullptr; }, 60 * 10);
    }
    WeekendGoLevelPreViewLogic* pre = Showing<WeekendGoLevelPreViewLogic>();
    ASSERT_NE(pre, nullptr);
    Frames(60);
    const int coins = Coins();
    engine::Transform* close = pre->ContentBg->transform().Find("CloseBtn");
    ASSERT_NE(close, nullptr);
    Tap(close->gameObject(), 1);
    ASSERT_TRUE(Wait([] { return Showing<TaskView_openbox_nodeLogic>() != nullptr; }, 60 * 5)) << "the chest";
    EXPECT_EQ(Coins(), coins + 100) << "the warm-up reward, paid as the chest opens";
    EXPECT_TRUE(Weekend().userWeekendGoLevelVO.AutoPopSection_1_Claim);
    ClaimChest();
    ASSERT_TRUE(Wait([] { return Showing<WeekendGoLevelViewLogic>() != nullptr; }, 60 * 5)) << "then the main view";
    Frames(60);
    WeekendGoLevelViewLogic* view = Showing<WeekendGoLevelViewLogic>();
    ASSERT_EQ(view->CanClaimIndex, -1);
    Tap(view->ContentBg->transform().Find("CloseBtn")->gameObject(), 60);
    EXPECT_EQ(Showing<WeekendGoLevelViewLogic>(), nullptr);
    Wait([] { return Showing<TaskView_openbox_nodeLogic>() == nullptr && !Orv::ViewManager::Instance().GetTouchMaskVisible(); },
         60 * 5);
    CloseOtherPopUps();

    // Two main-line levels reach the first goal.
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      WinALevel();
      if (HasFatalFailure()) return;
      Frames(120);
    }
  }
};

TEST_F(WeekendRunTest, TheWarmUpRewardAndAGoalArePaidOnceAndTheRecordOutlivesARestart) {
  WarmUpClaimedAndTheFirstGoalReached();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Weekend().userWeekendGoLevelVO.FristSectionPassStage, 2);

  // Back home the main view pops for the goal, runs its ruler and the chest pays it.
  const int beforeGoal = Coins();
  // Watched frame by frame from the way home: the chest opens only after the view has stood on screen (opened,
  // faded in, nothing over it) and its ruler has reached the goal there.
  int framesShown = 0;
  bool rulerAtGoalOnScreen = false;
  int viewOpenings = 0;
  const WeekendGoLevelViewLogic* seen = nullptr;
  for (int f = 0; f < 60 * 25 && !Showing<TaskView_openbox_nodeLogic>(); ++f) {
    if (WeekendGoLevelViewLogic* v = Showing<WeekendGoLevelViewLogic>()) {
      if (v != seen) ++viewOpenings;
      seen = v;
      const engine::GameObject& panel = v->ContentBg->gameObject();
      const engine::CanvasGroup* fade = panel.GetComponent<engine::CanvasGroup>();
      const bool onScreen = v->gameObject().activeInHierarchy() && !Orv::ViewManager::Instance().IsCovered(*v) &&
                            (!fade || fade->alpha >= 0.99f) && panel.transform().localScale().x >= 0.97f;
      if (onScreen) ++framesShown;
      rulerAtGoalOnScreen = rulerAtGoalOnScreen || (onScreen && v->passLevel_run >= 2.0f);
    }
    Frames(1);
  }
  ASSERT_NE(Showing<TaskView_openbox_nodeLogic>(), nullptr) << "the goal's chest; " << OpenViews();
  EXPECT_EQ(viewOpenings, 1) << "the chest came out of the view's own opening";
  EXPECT_GE(framesShown, 60) << "the view stood on screen for a second at least before the chest";
  EXPECT_TRUE(rulerAtGoalOnScreen) << "the ruler reached the goal while the view was showing";
  EXPECT_EQ(Coins(), beforeGoal) << "nothing paid while the chest still comes in unseen";
  ASSERT_TRUE(Wait([] { return !MainPopFirstMoment::PopUpUnseen(); }, 60 * 2));
  Frames(2);
  EXPECT_EQ(Coins(), beforeGoal + 50) << "paid once seen";
  EXPECT_EQ(Weekend().userWeekendGoLevelVO.FristSectionClaimList, (std::vector<int32_t>{0}));
  const std::string record = engine::PlayerPrefs::GetString("USER_WeekendGoLevel", "");
  EXPECT_NE(record.find("\"FristSectionPassStage\":2"), std::string::npos) << record;
  EXPECT_NE(record.find("\"FristSectionClaimList\":[0]"), std::string::npos) << record;

  // The app ends with the chest still up.
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  Frames(120);
  EXPECT_EQ(Weekend().userWeekendGoLevelVO.FristSectionPassStage, 2);
  EXPECT_EQ(Weekend().userWeekendGoLevelVO.FristSectionClaimList, (std::vector<int32_t>{0}));
  const int afterRestart = Coins();
  for (int i = 0; i < 60 * 6; ++i) {
    Frames(1);
    if (Showing<TaskView_openbox_nodeLogic>()) break;
  }
  EXPECT_EQ(Showing<TaskView_openbox_nodeLogic>(), nullptr) << "no chest for the claimed goal";
  EXPECT_EQ(Coins(), afterRestart) << "the goal is not paid again";
}

// The game closed while the goal's chest still comes in unseen (as a player quits on the home it just
// opened over): nothing is paid, in the game or in its store, and the goal stays unclaimed; at the next
// start the garden claims it again and the coins move only once its chest has been seen.
TEST_F(WeekendRunTest, AGoalsChestTheGameClosedOnUnseenIsPaidAtTheNextStartOnlyInSight) {
  WarmUpClaimedAndTheFirstGoalReached();
  if (HasFatalFailure()) return;
  const int beforeGoal = Coins();
  ASSERT_TRUE(Wait([] { return Showing<TaskView_openbox_nodeLogic>() != nullptr; }, 60 * 25)) << OpenViews();
  ASSERT_TRUE(MainPopFirstMoment::PopUpUnseen()) << "the chest still comes in";
  EXPECT_EQ(Coins(), beforeGoal);

  RestartEngine();  // the game closes here
  const std::string record = engine::PlayerPrefs::GetString("USER_WeekendGoLevel", "");
  EXPECT_NE(record.find("\"FristSectionClaimList\":[]"), std::string::npos) << "claimed unseen on the way out: " << record;
  EXPECT_NE(record.find("\"FristSectionPassStage\":2"), std::string::npos) << record;
  SetAddresses();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  for (int f = 0; f < 60 * 40 && Weekend().userWeekendGoLevelVO.FristSectionClaimList.empty(); ++f) {
    if (!Showing<WeekendGoLevelViewLogic>() && !Showing<TaskView_openbox_nodeLogic>()) CloseOtherPopUps();
    Frames(1);
  }
  Frames(2);
  EXPECT_EQ(Weekend().userWeekendGoLevelVO.FristSectionClaimList, (std::vector<int32_t>{0})) << OpenViews();
  EXPECT_EQ(Coins(), beforeGoal + 50) << "paid once, in sight";
}

// The rubbish by the cafe cleared from the task panel (a task without story: its slot's build plays in the
// town under the letterbox) while the warm-up reward still waits, and the warm-up's clock runs out during that
// build: the garden's screen comes once the build has played out and the bars have left, not over it.
TEST_F(WeekendRunTest, TheGardensScreenWaitsForATasksBuildInTheTown) {
  WeekendGoLevelIconLogic* icon = nullptr;
  ASSERT_NO_FATAL_FAILURE(HomeWithTheWarmUpsScreenToCome(icon));

  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  TownTaskVO* first = tasks.GetTownTaskVO(1001);
  ASSERT_NE(first, nullptr);
  TownTaskManager::Instance().CompleteToTask(*first);  // the café's task done, its story aside
  TownSlotManager::Instance().BuildSlotView(2001, false, BuildSlotOpenSource::TASK);
  Frames(60 * 4);
  CloseQueuedViews();
  if (!tasks.GetTownTaskVO(1)) {
    ASSERT_TRUE(tasks.AddTask(1));
  }
  ASSERT_EQ(tasks.GetTownTaskVO(1)->BuildID, 2901);
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(TaskItemLogic::kStar, 3);
  TaskViewLogic::Show();
  ASSERT_TRUE(Wait([] { return Showing<TaskViewLogic>() != nullptr; }, 60 * 5));
  Frames(90);
  TaskItemLogic* rubbish = nullptr;
  for (TaskItemLogic* row : Showing<TaskViewLogic>()->gameObject().GetComponentsInChildren<TaskItemLogic>())
    if (row->taskId == 1 && row->startNode_starBtn.Get() && row->startNode_starBtn->activeInHierarchy()) rubbish = row;
  std::string listed;
  for (TaskItemLogic* row : Showing<TaskViewLogic>()->gameObject().GetComponentsInChildren<TaskItemLogic>())
    listed += std::to_string(row->taskId) + (row->startNode_starBtn.Get() && row->startNode_starBtn->activeInHierarchy() ? "+ " : "- ");
  ASSERT_NE(rubbish, nullptr) << "the panel lists the rubbish's task: " << listed;
  Tap(*rubbish->startNode_starBtn, 1);
  engine::GameObject* storyView = VxStoryManager::Instance().mStoryView.Get();
  StoryViewLogic* letterbox = storyView ? storyView->GetComponent<StoryViewLogic>() : nullptr;
  ASSERT_NE(letterbox, nullptr);
  ASSERT_TRUE(Wait([&] { return Showing<TaskViewLogic>() == nullptr && letterbox->isDispatchMainEvent; }, 60 * 10))
      << "the panel makes way for the build under the bars; " << OpenViews();

  // The warm-up's clock runs out now, during the build.
  icon->CurSection = 1;
  icon->EndTime = Weekend().SectionEndTime(1);
  bool overTheBuild = false;
  for (int i = 0; i < 60 * 10 && letterbox->isDispatchMainEvent; ++i) {
    Frames(1);
    if (Showing<WeekendGoLevelPreViewLogic>() && letterbox->isDispatchMainEvent) overTheBuild = true;
  }
  EXPECT_FALSE(overTheBuild) << "the garden's screen opened over the task's build";
  EXPECT_FALSE(letterbox->isDispatchMainEvent) << "the build plays out";
  EXPECT_TRUE(Wait([] { return Showing<WeekendGoLevelPreViewLogic>() != nullptr; }, 60 * 5))
      << "then the garden's screen opens; " << OpenViews();
}

// The warm-up's clock runs out while the player has the slot machine open over the home: the garden's
// screen, which comes by itself, waits for the machine's close and never stands over it (a spin tap would
// go to the garden).
TEST_F(WeekendRunTest, TheGardensScreenWaitsForTheOpenSlotMachine) {
  WeekendGoLevelIconLogic* icon = nullptr;
  ASSERT_NO_FATAL_FAILURE(HomeWithTheWarmUpsScreenToCome(icon));
  Orv::ViewManager::Instance().ShowView<SlotMachineViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  ASSERT_TRUE(Wait([] { return Showing<SlotMachineViewLogic>() != nullptr; }, 60 * 3)) << OpenViews();
  Frames(60);
  // The warm-up's clock runs out now, with the machine open.
  icon->CurSection = 1;
  icon->EndTime = Weekend().SectionEndTime(1);
  bool overTheMachine = false;
  for (int i = 0; i < 60 * 5; ++i) {
    Frames(1);
    if (Showing<WeekendGoLevelPreViewLogic>() || Showing<WeekendGoLevelViewLogic>()) overTheMachine = true;
  }
  EXPECT_FALSE(overTheMachine) << "the garden's screen opened over the slot machine; " << OpenViews();
  SlotMachineViewLogic* machine = Showing<SlotMachineViewLogic>();
  ASSERT_NE(machine, nullptr) << "the machine stays open; " << OpenViews();
  machine->CloseView();
  EXPECT_TRUE(Wait([] { return Showing<WeekendGoLevelPreViewLogic>() != nullptr; }, 60 * 5))
      << "then the garden's screen opens; " << OpenViews();
}

// The warm-up's window seen and closed while its clock still ran; the clock runs out while the player is in
// a level. Back home the gift the window promised is offered (its window, saying so) and paid once, also
// when the player opens the garden by its icon first.
class WeekendWarmUpRunTest : public WeekendRunTest, public ::testing::WithParamInterface<bool> {
 protected:
  std::vector<std::string> ServerArgs() const override {
    return {"--activities", std::string(YELVO_SOURCE_DIR) + "/tests/e2e/weekend_warmup_seed.json"};
  }
  void TearDown() override {
    Orv::TimeManager::adjustTime = 0;
    WeekendRunTest::TearDown();
  }
  static int Gems() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1004); }
  // The task line's home logged in during the warm-up, its window seen (the home stays quiet), the
  // windows of the arrival closed.
  void HomeInTheWarmUpWithItsWindowSeen() {
    ASSERT_NE(ToTheTaskLineHomeLoggedIn(), nullptr);
    ASSERT_TRUE(Wait([] { return Weekend().GetCurActivitySection() == WeekendGoLevelSection::Section_1; }));
    Weekend().userWeekendGoLevelVO.AutoPopSection_1 = true;
    Weekend().SaveUserPBData();
    Frames(60 * 3);
    CloseQueuedViews();
    CloseOtherPopUps();
  }
};

// Back home the queue offers the gift; a player who taps the garden's icon at once sees the garden first,
// and the gift's window follows when the garden closes.
TEST_P(WeekendWarmUpRunTest, TheWarmUpGiftIsOfferedWhenItsClockRanOutDuringALevel) {
  nlohmann::json saved = ReadHome("task_line_home.json");
  saved["GUIDE_VO"] = R"({"list":["Guide_1_001","Guide_2_001","Guide_2_002","Guide_2_003","Guide_3_001","Guide_5_001","Guide_5_002","Guide_5_004"]})";
  WriteHome(saved);
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  ASSERT_TRUE(Wait([] { return Weekend().GetCurActivitySection() == WeekendGoLevelSection::Section_1; }))
      << "the warm-up runs: record " << Weekend().userWeekendGoLevelVO.ToJson();
  if (!Wait([] { return Showing<WeekendGoLevelPreViewLogic>() != nullptr; }, 60 * 10)) {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW, engine::EventData::List{false, true});
    Wait([] { return Showing<WeekendGoLevelPreViewLogic>() != nullptr; }, 60 * 10);
  }
  WeekendGoLevelPreViewLogic* pre = Showing<WeekendGoLevelPreViewLogic>();
  ASSERT_NE(pre, nullptr) << "the warm-up's window comes by itself; " << OpenViews();
  Frames(60);
  const int coins = Coins();
  const int gems = Gems();
  Tap(pre->ContentBg->transform().Find("CloseBtn")->gameObject(), 60);
  ASSERT_EQ(Showing<WeekendGoLevelPreViewLogic>(), nullptr);
  EXPECT_EQ(Showing<TaskView_openbox_nodeLogic>(), nullptr) << "nothing is paid while the warm-up runs";
  EXPECT_TRUE(Weekend().userWeekendGoLevelVO.AutoPopSection_1);
  Wait([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  CloseOtherPopUps();

  // The warm-up's clock runs out while the level is played.
  const bool tapTheGarden = GetParam();
  WinALevel([] {
    Orv::TimeManager::adjustTime = Weekend().userWeekendGoLevelVO.activityTime_start_S2 + 5 - Orv::TimeManager::GetTimeStamp(true);
  });
  if (HasFatalFailure()) return;
  ASSERT_EQ(Weekend().GetCurActivitySection(), WeekendGoLevelSection::Section_2);
  if (tapTheGarden) {
    WeekendGoLevelIconLogic* icon = nullptr;
    ASSERT_TRUE(Wait([&icon] {
      MainUIViewLogic* h = Showing<MainUIViewLogic>();
      if (!h) return false;
      for (WeekendGoLevelIconLogic* i : h->gameObject().GetComponentsInChildren<WeekendGoLevelIconLogic>())
        if (i->gameObject().activeInHierarchy()) icon = i;
      return icon != nullptr;
    }, 60 * 5));
    // A tap as the home comes back may land on the arrival's curtain (it ends the queue's wait, the gift's
    // window staying due): the player taps again.
    for (int taps = 0; taps < 3 && !Showing<WeekendGoLevelViewLogic>(); ++taps) {
      Tap(icon->gameObject(), 1);
      Wait([] { return Showing<WeekendGoLevelViewLogic>() != nullptr; }, 60 * 2);
    }
    ASSERT_TRUE(Wait([] { return Showing<WeekendGoLevelViewLogic>() != nullptr; }, 60 * 5)) << OpenViews();
    Frames(60);
    Tap(Showing<WeekendGoLevelViewLogic>()->ContentBg->transform().Find("CloseBtn")->gameObject(), 30);
  }

  // Back home the gift's window comes, saying the gift is there to collect.
  ASSERT_TRUE(Wait([] { return Showing<WeekendGoLevelPreViewLogic>() != nullptr; }, 60 * 20))
      << "the warm-up's gift offered back home; " << OpenViews() << "; record " << Weekend().userWeekendGoLevelVO.ToJson();
  pre = Showing<WeekendGoLevelPreViewLogic>();
  Frames(60);
  ASSERT_NE(pre->lbContent.Get(), nullptr);
  EXPECT_EQ(pre->lbContent.Get()->text, LocalizedLang::GetUIValueByKey("WeekGoLevel_PreHotTips_Claim"));
  Tap(pre->ContentBg->transform().Find("CloseBtn")->gameObject(), 1);
  ASSERT_TRUE(Wait([] { return Showing<TaskView_openbox_nodeLogic>() != nullptr; }, 60 * 5)) << "the gift's chest";
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(Gems(), gems + 5);
  ClaimChest();
  ASSERT_TRUE(Wait([] { return Showing<WeekendGoLevelViewLogic>() != nullptr; }, 60 * 5)) << "then the garden";
  Frames(60);
  Tap(Showing<WeekendGoLevelViewLogic>()->ContentBg->transform().Find("CloseBtn")->gameObject(), 60);
  for (int i = 0; i < 60 * 4; ++i) {
    Frames(1);
    ASSERT_EQ(Showing<WeekendGoLevelPreViewLogic>(), nullptr) << "the gift is offered once";
  }
  EXPECT_EQ(Coins(), coins + 100) << "and paid once";
}
INSTANTIATE_TEST_SUITE_P(QueueOrGardenFirst, WeekendWarmUpRunTest, ::testing::Bool());

// The warm-up's clock runs on while a level is played; back home the garden's icon counts down from the
// time left now, second by second, never showing the time the level began with.
TEST_F(WeekendWarmUpRunTest, TheIconCountsTheWarmUpsTimeLeftFromTheArrivalHome) {
  HomeInTheWarmUpWithItsWindowSeen();
  if (HasFatalFailure()) return;
  const int64_t end = Weekend().SectionEndTime(1);
  // Each second from the level on, whenever the home shows the icon: its text against the time left.
  static std::string seen;
  static int wrong = 0, looked = 0;
  static bool watching = false;
  seen.clear();
  wrong = looked = 0;
  watching = false;
  const Orv::EventListener look = Orv::EventListener::Forever([end](int, const engine::EventData&) {
    if (!watching) return;
    MainUIViewLogic* home = Showing<MainUIViewLogic>();
    if (!home) return;
    for (WeekendGoLevelIconLogic* icon : home->gameObject().GetComponentsInChildren<WeekendGoLevelIconLogic>()) {
      if (!icon->gameObject().activeInHierarchy() || !icon->lbTime.Get()) continue;
      const std::string shown = icon->lbTime->text;
      const int64_t left = end - Orv::TimeManager::GetTimeStamp(true);
      // This look and the icon's own tick may fall either side of the second's turn.
      const bool right = shown == Orv::TimeManager::GetTimeFormatString(left) ||
                         shown == Orv::TimeManager::GetTimeFormatString(left + 1);
      ++looked;
      if (!right) ++wrong;
      seen += shown + (right ? "" : " (left " + Orv::TimeManager::GetTimeFormatString(left) + ")") + " scene " +
              std::to_string(static_cast<int>(MainPopManager::Instance().GetCurrentSceneType())) +
              (Showing<SuccessViewLogic>() ? " under the results" : "") + "; ";
    }
  }, "test.weekendIcon");
  Orv::EventManager::Instance().AddEventListener(UserEventType::UPDATE_TIMER, look);
  struct Unlisten {
    const Orv::EventListener& listener;
    ~Unlisten() {
      watching = false;
      Orv::EventManager::Instance().RemoveEventListener(UserEventType::UPDATE_TIMER, listener);
    }
  } unlisten{look};
  // A minute of the warm-up goes by in the level.
  WinALevel([] {
    Orv::TimeManager::adjustTime += 60;
    watching = true;
  });
  if (HasFatalFailure()) return;
  ASSERT_EQ(Weekend().GetCurActivitySection(), WeekendGoLevelSection::Section_1);
  ASSERT_EQ(Weekend().SectionEndTime(1), end) << "the period stays where it was";
  for (int second = 0; second < 8; ++second) {
    Frames(60);
    CloseOtherPopUps();
  }
  watching = false;
  EXPECT_GE(looked, 4) << seen << OpenViews();
  EXPECT_EQ(wrong, 0) << "the icon's text each second back home: " << seen << OpenViews();
}

// Play pressed as a window over the home closes, the garden's clock held while the scene is not the
// home's. Back home the results' close shows the home again before the arrival makes the scene the home's:
// from the first frame the home is seen, the icon shows the time left now, not the time the level began
// with.
TEST_F(WeekendWarmUpRunTest, TheIconShowsTheTimeLeftFromTheFirstFrameOfTheHomeAfterALevel) {
  HomeInTheWarmUpWithItsWindowSeen();
  if (HasFatalFailure()) return;
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  Wait([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  const auto shownIcon = [home]() -> WeekendGoLevelIconLogic* {
    for (WeekendGoLevelIconLogic* i : home->gameObject().GetComponentsInChildren<WeekendGoLevelIconLogic>(true))
      if (i->lbTime.Get()) return i;
    return nullptr;
  };
  WeekendGoLevelIconLogic* icon = shownIcon();
  ASSERT_NE(icon, nullptr);
  const int64_t end = Weekend().SectionEndTime(1);

  // The warm-up's window, opened from the icon, closes; Play is pressed while it goes.
  Tap(icon->gameObject(), 60);
  WeekendGoLevelPreViewLogic* pre = Showing<WeekendGoLevelPreViewLogic>();
  ASSERT_NE(pre, nullptr);
  Tap(pre->ContentBg->transform().Find("CloseBtn")->gameObject(), 3);
  home->DoPlayGame();
  ASSERT_TRUE(Wait([] { return Showing<WeekendGoLevelPreViewLogic>() == nullptr; }, 60 * 2));
  Frames(2);
  ASSERT_NE(MainPopManager::Instance().GetCurrentSceneType(), CurrentSceneType::MAIN);

  // A minute of the warm-up goes by in the level; Collect leaves it through the curtain.
  WinALevel([] { Orv::TimeManager::adjustTime += 60; });
  if (HasFatalFailure()) return;
  ASSERT_EQ(Weekend().GetCurActivitySection(), WeekendGoLevelSection::Section_1);
  std::string seen;
  int looked = 0, wrong = 0;
  for (int f = 0; f < 90; ++f) {
    if (icon->gameObject().activeInHierarchy() && Showing<MainUIViewLogic>() && !Showing<GameViewLogic>()) {
      const std::string shown = icon->lbTime->text;
      const int64_t left = end - Orv::TimeManager::GetTimeStamp(true);
      const bool right = shown == Orv::TimeManager::GetTimeFormatString(left) ||
                         shown == Orv::TimeManager::GetTimeFormatString(left + 1);
      ++looked;
      if (!right) {
        ++wrong;
        seen += "frame " + std::to_string(f) + ": " + shown + " (left " + Orv::TimeManager::GetTimeFormatString(left) +
                ", scene " + std::to_string(static_cast<int>(MainPopManager::Instance().GetCurrentSceneType())) + "); ";
      }
    }
    Frames(1);
  }
  EXPECT_GE(looked, 60) << OpenViews();
  EXPECT_EQ(wrong, 0) << "the icon's text on the frames the home is seen: " << seen;
}

// A goal reached in the level just won: back home the garden is due, and the player presses the home's Play
// at some moment of the arrival. Whatever the moment, the goal's gems reach the counters only after its
// chest has stood on screen with its claim open (a chest the press withdrew pays nothing more to see), and
// the player ends in the level or at the garden: a press that came to nothing is made again at the idle home.
class WeekendPlayOnArrivalRunTest : public WeekendRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(WeekendPlayOnArrivalRunTest, TheGoalsGiftIsNeverCountedUnseen) {
  const int pressAfterFrames = GetParam();
  HomeInSection2WithTheGardenSeen();
  if (HasFatalFailure()) return;
  WeekendGoLevelVO& r = Weekend().userWeekendGoLevelVO;
  static std::vector<int> updates;
  updates.clear();
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::ITEM_UPDATE,
      Orv::EventListener::Forever([](int, const engine::EventData& d) { updates.push_back(d.AsInt()); }, "test.items"));
  WinALevel();
  if (HasFatalFailure()) return;
  ASSERT_EQ(r.FristSectionPassStage, 2);
  // The gems the top bar shows: the goal's gift is the only gem payment of the run.
  const auto shownGems = [] {
    TopUIViewLogic* top = Showing<TopUIViewLogic>();
    return top && top->MoneyText.Get() ? top->MoneyText->text : std::string();
  };
  const std::string gemsBefore = shownGems();
  bool pressed = false, seen = false, countedUnseen = false, levelStarted = false, gardenWas = false;
  int pressedAt = -1;
  std::string events;
  for (int f = 0; f < 60 * 20 && !levelStarted; ++f) {
    if (!pressed && f >= pressAfterFrames) {
      MainUIViewLogic* home = Showing<MainUIViewLogic>();
      if (home && home->PlayGameBtn.Get() && home->PlayGameBtn->gameObject().activeInHierarchy()) {
        pressed = true;
        pressedAt = f;
        events += "press@" + std::to_string(f) + " (" + OpenViews() + ") ";
        TapUi(home->PlayGameBtn->gameObject(), 1);
      }
    }
    // A press that came to nothing (no level, no window): the player, at an idle home, presses Play again.
    if (pressed && f == pressedAt + 240 && !Showing<WeekendGoLevelViewLogic>() && !Showing<TaskView_openbox_nodeLogic>()) {
      MainUIViewLogic* home = Showing<MainUIViewLogic>();
      if (home && home->PlayGameBtn.Get() && home->PlayGameBtn->gameObject().activeInHierarchy()) {
        events += "press again@" + std::to_string(f) + " (" + OpenViews() + ") ";
        TapUi(home->PlayGameBtn->gameObject(), 1);
      }
    }
    Frames(1);
    TaskView_openbox_nodeLogic* chest = Showing<TaskView_openbox_nodeLogic>();
    if (chest && chest->isEnableClick && !seen) {
      seen = true;
      events += "chest seen@" + std::to_string(f) + " ";
      chest->ClickClose();
    }
    const std::string gemsNow = shownGems();
    if (!seen && !countedUnseen && ((!gemsNow.empty() && gemsNow != gemsBefore) ||
                                    std::find(updates.begin(), updates.end(), 1004) != updates.end())) {
      countedUnseen = true;
      events += "gems counted unseen@" + std::to_string(f) + " " + gemsBefore + "->" + gemsNow + " (" + OpenViews() + ") ";
    }
    levelStarted = Showing<GameViewLogic>() != nullptr;
    const bool garden = Showing<WeekendGoLevelViewLogic>() != nullptr;
    if (garden != gardenWas) events += std::string(garden ? "garden in@" : "garden out@") + std::to_string(f) + " ";
    gardenWas = garden;
    if (levelStarted) events += "level@" + std::to_string(f);
  }
  // The goal's chest withdrawn by the press that started the level: it is still owed, and comes back home.
  if (levelStarted && !seen && !r.FristSectionClaimList.empty()) {
    events += "chest withdrawn; ";
    WinALevel();
    if (HasFatalFailure()) return;
    for (int f = 0; f < 60 * 20 && !seen; ++f) {
      Frames(1);
      TaskView_openbox_nodeLogic* chest = Showing<TaskView_openbox_nodeLogic>();
      if (chest && chest->isEnableClick) {
        seen = true;
        events += "chest seen back home@" + std::to_string(f) + " ";
        chest->ClickClose();
      }
      const std::string gemsNow = shownGems();
      if (!seen && !countedUnseen && !gemsNow.empty() && gemsNow != gemsBefore) {
        countedUnseen = true;
        events += "gems shown unseen back home@" + std::to_string(f) + " " + gemsBefore + "->" + gemsNow + " (" + OpenViews() + ") ";
      }
    }
    EXPECT_TRUE(seen) << "the withdrawn chest came again: " << events << OpenViews();
  }
  EXPECT_TRUE(pressed);
  EXPECT_FALSE(countedUnseen) << events;
  if (!levelStarted) {
    EXPECT_NE(Showing<WeekendGoLevelViewLogic>(), nullptr) << "neither the level nor the garden: " << events << OpenViews();
  }
}

// The goal's chest, come by itself back home, is passed by a press of Play in its first moment: it is owed
// and the level starts. Back home after that level the garden comes first (its ruler past the goal) and
// the player leaves again by the garden's own Play. On that way out the owed chest stays shut: it pays
// nothing under the curtain and stands under no level; it comes at the next arrival home and pays once seen.
TEST_F(WeekendRunTest, AnOwedGoalsChestStaysShutOnTheGardensWayOutAndPaysOnceSeenBackHome) {
  HomeInSection2WithTheGardenSeen();
  if (HasFatalFailure()) return;
  WeekendGoLevelVO& r = Weekend().userWeekendGoLevelVO;
  const auto gems = [] { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1004); };
  WinALevel();
  if (HasFatalFailure()) return;
  ASSERT_EQ(r.FristSectionPassStage, 2) << "the first goal reached";
  const int gemsBefore = gems();

  // Back home the garden claims the goal and its chest comes by itself; Play is pressed in its first moment.
  ASSERT_TRUE(Wait([] { return Showing<TaskView_openbox_nodeLogic>() != nullptr; }, 60 * 20)) << OpenViews();
  ASSERT_TRUE(MainPopFirstMoment::PopUpUnseen());
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  TapUi(home->PlayGameBtn->gameObject(), 1);
  ASSERT_TRUE(Wait([] { return Showing<GameViewLogic>() != nullptr; }, 60 * 10)) << "the level; " << OpenViews();
  ASSERT_TRUE(r.FristSectionClaimList.empty()) << "the chest withdrawn unseen, its goal still to claim";
  ASSERT_EQ(gems(), gemsBefore);

  // Back home after the next level: the garden first, then out again through its Play.
  WinALevel();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Wait([] { return Showing<WeekendGoLevelViewLogic>() != nullptr; }, 60 * 20)) << OpenViews();
  Frames(90);
  WeekendGoLevelViewLogic* garden = Showing<WeekendGoLevelViewLogic>();
  ASSERT_NE(garden, nullptr);
  ASSERT_EQ(Showing<TaskView_openbox_nodeLogic>(), nullptr) << OpenViews();
  Tap(garden->ContentBg->transform().Find("GoLevelBtn")->gameObject(), 1);
  std::string events;
  bool chestOnTheWayOut = false;
  for (int f = 0; f < 60 * 10 && !Showing<GameViewLogic>(); ++f) {
    Frames(1);
    if (Showing<TaskView_openbox_nodeLogic>() && !chestOnTheWayOut) {
      chestOnTheWayOut = true;
      events += "chest on the way out@" + std::to_string(f) + " ";
    }
  }
  ASSERT_NE(Showing<GameViewLogic>(), nullptr) << "the garden's Play starts the level; " << OpenViews();
  Frames(60);
  EXPECT_FALSE(chestOnTheWayOut) << events;
  EXPECT_EQ(gems(), gemsBefore) << "nothing paid on the way out; " << events << OpenViews();
  EXPECT_TRUE(r.FristSectionClaimList.empty());

  // Back home the chest comes and pays once seen.
  WinALevel();
  if (HasFatalFailure()) return;
  bool seen = false;
  for (int f = 0; f < 60 * 20 && !seen; ++f) {
    Frames(1);
    TaskView_openbox_nodeLogic* chest = Showing<TaskView_openbox_nodeLogic>();
    if (chest && chest->isEnableClick && !MainPopFirstMoment::PopUpUnseen()) seen = true;
    if (!seen) {
      ASSERT_EQ(gems(), gemsBefore) << "paid before its chest was seen, frame " << f << "; " << OpenViews();
    }
    // The windows the arrival brings before it (the garden among them, its ruler at the count) are closed.
    if (!chest && !seen && f % 60 == 59) {
      CloseOtherPopUps();
      if (WeekendGoLevelViewLogic* g = Showing<WeekendGoLevelViewLogic>(); g && g->CanClaimIndex < 0)
        Tap(g->ContentBg->transform().Find("CloseBtn")->gameObject(), 1);
    }
  }
  ASSERT_TRUE(seen) << "the owed chest back home; " << OpenViews();
  Frames(2);
  EXPECT_GT(gems(), gemsBefore) << "paid once seen";
  ClaimChest();
  Frames(60 * 3);
  EXPECT_EQ(r.FristSectionClaimList, (std::vector<int32_t>{0}));
}

INSTANTIATE_TEST_SUITE_P(PressMoments, WeekendPlayOnArrivalRunTest,
                         ::testing::Values(0, 30, 60, 75, 90, 120, 135, 150, 180, 240, 270, 300, 330));

}  // namespace
}  // namespace yelvo::test
