// The guide manager: triggers, the queue, the early stops and what the rest of the game reads.
#include <gtest/gtest.h>

#include "GuideTestSupport.h"
#include "core/CmdSystem.h"
#include "core/CustomEvent.h"
#include "core/GameConst.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "server/ServerManager.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/taskline/ITownTaskVO.h"

namespace yelvo::test {
namespace {

// A script that waits for a tap, so the guide stays playing until the test ends it.
constexpr const char* kWaits = "AwaitTouchCmd\n";

// A playing guide holds the back key off and its camera on, and both must return when it ends; the
// helpers read these two states for the cases. StartAfresh() lets one test run many table rows,
// each on a new manager.
class GuideManagerTest : public GuideTest {
 protected:
  bool BackKey() { return Orv::ViewManager::Instance().backPressedActive; }
  // Get() is tested first because the handle can be empty, and activeSelf() needs an object.
  bool CameraOn() { return Guide().GuideCamera.Get() && Guide().GuideCamera->activeSelf(); }
  void Tap() { Raise(UserEventType::GUIDE_CLICK); }
  // A fresh start with one waiting guide "Guide_T" of the trigger, its row set by the case.
  void StartAfresh(GuideStartType type, void (*setRow)(GuideData&)) {
    // The framework calls SetUp() before the test and TearDown() after it, so this order keeps the
    // calls paired, however many cases a test loops over.
    TearDown();
    SetUp();
    GuideData row = Row(1, "Guide_T", type);
    // Runs after Row() has filled in the defaults, so a case names just the fields it is about.
    setRow(row);
    Start({row}, {{"Guide_T", kWaits}});
  }
};

// Each case pairs a row with an event and says whether the guide plays. The refusals matter as
// much as the matches: a trigger that ignored one of the row's fields would still pass all the
// positive cases.
TEST_F(GuideManagerTest, EveryTriggerPlaysTheRowsItsFieldsMatch) {
  struct Case {
    const char* name;
    GuideStartType type;
    // A plain function pointer is enough here, as the row setters capture nothing; fire needs
    // std::function because several of its lambdas capture.
    void (*setRow)(GuideData&);
    std::function<void()> fire;
    bool plays;
  };
  // The story end rows carry the same 501 in SubType, so the status put on this slot is the one
  // their condition looks at.
  const int kSlot = 501;
  // Limits shown by the cases: a story end guide plays with slot status 1 or with no record, but
  // not with 2 or 3. The level window includes its ends, so a player at level 1 matches MiniLevel
  // 1 and MaxLevel 1 but not 2 to 3. In the challenge scene the new function of sub type 8 is
  // refused while 1 still plays. On the first level a stage guide plays whatever its sub type; on
  // level 2 it needs sub type 0 or, failing that, a gameplay the level has.
  const std::vector<Case> cases = {
      {"story start, same story", GuideStartType::SrotyPlayStart, [](GuideData& r) { r.SotryID = 4; },
       [] { Raise(UserEventType::START_STORY, 4); }, true},
      {"story start, other story", GuideStartType::SrotyPlayStart, [](GuideData& r) { r.SotryID = 4; },
       [] { Raise(UserEventType::START_STORY, 5); }, false},
      {"story start, too few stars", GuideStartType::SrotyPlayStart, [](GuideData& r) { r.SotryID = 4; r.MiniStar = 5; },
       [] { Raise(UserEventType::START_STORY, 4); }, false},
      {"story end, slot not built", GuideStartType::StoryPlayEnd, [](GuideData& r) { r.SotryID = 4; r.SubType = 501; },
       [&] { PutSlotStatus(kSlot, 1); Raise(UserEventType::END_STORY, 4); }, true},
      {"story end, slot built", GuideStartType::StoryPlayEnd, [](GuideData& r) { r.SotryID = 4; r.SubType = 501; },
       [&] { PutSlotStatus(kSlot, 2); Raise(UserEventType::END_STORY, 4); }, false},
      {"story end, slot dressed", GuideStartType::StoryPlayEnd, [](GuideData& r) { r.SotryID = 4; r.SubType = 501; },
       [&] { PutSlotStatus(kSlot, 3); Raise(UserEventType::END_STORY, 4); }, false},
      {"story end, slot without record", GuideStartType::StoryPlayEnd, [](GuideData& r) { r.SotryID = 4; r.SubType = 501; },
       [&] { PutSlotStatus(kSlot, std::nullopt); Raise(UserEventType::END_STORY, 4); }, true},
      {"view shown with (Clone)", GuideStartType::WindowPop, [](GuideData& r) { r.WindowPopName = "TaskView"; },
       [] { Raise(Orv::EventManager::EVENT_SHOW_VIEW, "TaskView(Clone)"); }, true},
      {"other view shown", GuideStartType::WindowPop, [](GuideData& r) { r.WindowPopName = "TaskView"; },
       [] { Raise(Orv::EventManager::EVENT_SHOW_VIEW, "ShopView"); }, false},
      {"view closed with (Clone)", GuideStartType::WindowClose, [](GuideData& r) { r.WindowPopName = "TaskView"; },
       [] { Raise(Orv::EventManager::EVENT_CLOSE_VIEW, "TaskView(Clone)"); }, true},
      {"view closed during a story", GuideStartType::WindowClose, [](GuideData& r) { r.WindowPopName = "TaskView"; },
       [] { VxStoryManager::Instance().isStorying = true; Raise(Orv::EventManager::EVENT_CLOSE_VIEW, "TaskView(Clone)"); },
       false},
      {"home at the window's lower bound", GuideStartType::BackHomeScene, [](GuideData& r) { r.MiniLevel = 1; r.MaxLevel = 1; },
       [] { Raise(UserEventType::STAGE_TO_HOMESCENE_END); }, true},
      {"home below the window", GuideStartType::BackHomeScene, [](GuideData& r) { r.MiniLevel = 2; r.MaxLevel = 3; },
       [] { Raise(UserEventType::STAGE_TO_HOMESCENE_END); }, false},
      {"home in the challenge scene", GuideStartType::BackHomeScene, [](GuideData&) {},
       [] { GameConst::GAME_SCENE = GameSceneType::ChallengeScene; Raise(UserEventType::STAGE_TO_HOMESCENE_END); }, false},
      {"new function", GuideStartType::NewFunction, [](GuideData& r) { r.SubType = 8; },
       [] { Raise(UserEventType::GUIDE_OPEN_NEW_FUNCTION, 8); }, true},
      {"new function left out of the challenge scene", GuideStartType::NewFunction, [](GuideData& r) { r.SubType = 8; },
       [] { GameConst::GAME_SCENE = GameSceneType::ChallengeScene; Raise(UserEventType::GUIDE_OPEN_NEW_FUNCTION, 8); }, false},
      {"new function kept in the challenge scene", GuideStartType::NewFunction, [](GuideData& r) { r.SubType = 1; },
       [] { GameConst::GAME_SCENE = GameSceneType::ChallengeScene; Raise(UserEventType::GUIDE_OPEN_NEW_FUNCTION, 1); }, true},
      {"other function", GuideStartType::NewFunction, [](GuideData& r) { r.SubType = 8; },
       [] { Raise(UserEventType::GUIDE_OPEN_NEW_FUNCTION, 9); }, false},
      {"gameplay without a row", GuideStartType::GameplayType, [](GuideData& r) { r.SubType = 1; },
       [] { Raise(UserEventType::GUIDE_STAGE_GAMEPLAY_TYPE, 987654); }, false},
      // Row 103 of the first page's gameplay file ("gameplay_1") is of type 6.
      {"gameplay of the board's page", GuideStartType::GameplayType, [](GuideData& r) { r.SubType = 6; },
       [] { Raise(UserEventType::GUIDE_STAGE_GAMEPLAY_TYPE, 103); }, true},
      {"gameplay of another type", GuideStartType::GameplayType, [](GuideData& r) { r.SubType = 4; },
       [] { Raise(UserEventType::GUIDE_STAGE_GAMEPLAY_TYPE, 103); }, false},
      {"task of the row's type", GuideStartType::StartTask, [](GuideData& r) { r.SubType = 2; },
       [&] {
         // The match takes two steps: the item's taskId 77 finds this row, and the row's TaskType
         // 2 is compared with the guide's SubType 2. InitMap() follows the assignment so that the
         // lookup is made from the new list.
         auto& rows = StaticDataManager::GetInstance().TaskMap;
         ITownTaskVO row;
         row.TaskID = 77;
         row.TaskType = 2;
         rows.list = {row};
         rows.InitMap();
         TaskItemLogic& item = engine::GameObject::Create("TaskItem").AddComponent<TaskItemLogic>();
         item.taskId = 77;
         // The item travels as a pointer to its base class, so the receiver has to find out for
         // itself that it is a task item.
         Raise(UserEventType::GUIDE_START_TASK, engine::EventData(static_cast<const engine::Object*>(&item)));
       },
       true},
      {"not a task row", GuideStartType::StartTask, [](GuideData& r) { r.SubType = 2; },
       [&] {
         TaskItemLogic& item = engine::GameObject::Create("TaskItem").AddComponent<TaskItemLogic>();
         // An id that finds no task row must end the search quietly.
         item.taskId = 4242;  // no row
         Raise(UserEventType::GUIDE_START_TASK, engine::EventData(static_cast<const engine::Object*>(&item)));
         // The payload can also be a plain number with no object behind it, which must not start a
         // guide either.
         Raise(UserEventType::GUIDE_START_TASK, 1);
       },
       false},
      {"first level, any sub type", GuideStartType::EnterStage, [](GuideData& r) { r.SubType = 6; r.MaxLevel = 1; },
       [] { Raise(UserEventType::ENTER_STAGE); }, true},
      {"later level, sub type 0", GuideStartType::EnterStage, [](GuideData& r) { r.SubType = 0; },
       [] { SetStage(2); Raise(UserEventType::ENTER_STAGE); }, true},
      {"later level, gameplay sub type absent", GuideStartType::EnterStage, [](GuideData& r) { r.SubType = 6; },
       [] { SetStage(2); Raise(UserEventType::ENTER_STAGE); }, false},
      {"any trigger while a server save is applied", GuideStartType::WindowPop, [](GuideData& r) { r.WindowPopName = "V"; },
       [] { ServerManager::Instance().IsSyncServerData = true; Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V"); }, false},
  };
  (void)kSlot;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager is rebuilt before fire() runs, so the scene, story and sync flags that some
    // lambdas set act on the new manager and are not reset by the rebuild.
    StartAfresh(c.type, c.setRow);
    c.fire();
    // EXPECT and not ASSERT: a failing case must still reach the resets below, or its flags would
    // disturb the cases after it.
    EXPECT_EQ(Guide().IsPlayGuide(), c.plays);
    EXPECT_EQ(Guide().playCmdName, c.plays ? "Guide_T" : "");
    // These three globals are changed by some of the lambdas. A story flag left on, for example,
    // would stop the next window close guide and make its case fail for the wrong reason.
    VxStoryManager::Instance().isStorying = false;
    GameConst::GAME_SCENE = GameSceneType::MainScene;
    ServerManager::Instance().IsSyncServerData = false;
  }
}


// A guide that points at a screen's own parts (a window's guide, the dice board's guide the board raises
// as it opens) has nothing to show once that screen has closed, as when a pop-up is withdrawn unseen
// for the player's tap on the home: the running one ends unmarked (it comes again with its screen), a
// waiting one is dropped; a guide of another screen goes on.
TEST_F(GuideManagerTest, AGuideOfAScreenEndsWhenItsScreenCloses) {
  struct Case {
    const char* name;
    GuideStartType type;
    void (*setRow)(GuideData&);
    void (*fire)();
    // The name is sent as the view reports it, with "(Clone)", while the row says just "TaskView";
    // the two must still be taken for the same window.
    const char* closed;
    bool ends;
  };
  // The event and the row's SubType carry the function as a number, hence the cast.
  const int board = static_cast<int>(GuideNewFunctionType::Richman);
  const std::vector<Case> cases = {
      {"window's guide, its window closed", GuideStartType::WindowPop, [](GuideData& r) { r.WindowPopName = "TaskView"; },
       [] { Raise(Orv::EventManager::EVENT_SHOW_VIEW, "TaskView(Clone)"); }, "TaskView(Clone)", true},
      {"window's guide, another window closed", GuideStartType::WindowPop, [](GuideData& r) { r.WindowPopName = "TaskView"; },
       [] { Raise(Orv::EventManager::EVENT_SHOW_VIEW, "TaskView(Clone)"); }, "ShopView(Clone)", false},
      {"dice board's guide, the board closed", GuideStartType::NewFunction,
       [](GuideData& r) { r.SubType = static_cast<int>(GuideNewFunctionType::Richman); },
       [] { Raise(UserEventType::GUIDE_OPEN_NEW_FUNCTION, static_cast<int>(GuideNewFunctionType::Richman)); }, "RichmanView(Clone)",
       true},
      {"dice board's guide, another window closed", GuideStartType::NewFunction,
       [](GuideData& r) { r.SubType = static_cast<int>(GuideNewFunctionType::Richman); },
       [] { Raise(UserEventType::GUIDE_OPEN_NEW_FUNCTION, static_cast<int>(GuideNewFunctionType::Richman)); }, "SlotMachineView(Clone)",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh(c.type, c.setRow);
    c.fire();
    // Without this check a guide that never started would pass for one that the closing view had
    // ended.
    ASSERT_TRUE(Guide().IsPlayGuide());
    Raise(Orv::EventManager::EVENT_CLOSE_VIEW, c.closed);
    EXPECT_EQ(Guide().IsPlayGuide(), !c.ends);
    // Holds for both outcomes: an ended guide stays unfinished and can be triggered again when its
    // screen returns.
    EXPECT_FALSE(Guide().mGuideModel.IsFinish("Guide_T"));
  }
  // Waiting behind another guide: the board closes before its guide's turn.
  TearDown();
  SetUp();
  // First starts because its trigger is raised first. Dice is then queued behind it, since a new
  // trigger does not interrupt the guide that is playing.
  GuideData first = Row(1, "First", GuideStartType::WindowPop, 9);
  first.WindowPopName = "V";
  GuideData dice = Row(2, "Dice", GuideStartType::NewFunction, 1);
  dice.SubType = board;
  Start({first, dice}, {{"First", kWaits}, {"Dice", kWaits}});
  Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
  Raise(UserEventType::GUIDE_OPEN_NEW_FUNCTION, board);
  ASSERT_EQ(Guide().playCmdName, "First");
  ASSERT_EQ(Guide().mWaitQueue.size(), 1u);
  Raise(Orv::EventManager::EVENT_CLOSE_VIEW, "RichmanView(Clone)");
  EXPECT_TRUE(Guide().mWaitQueue.empty()) << "the board's guide waits for a board that has gone";
  // Ending a guide starts the next one in the queue, so an idle manager here confirms that Dice
  // was really dropped and not merely hidden.
  Guide().FinishCmd();
  EXPECT_FALSE(Guide().IsPlayGuide());
}
TEST_F(GuideManagerTest, AFinishedGuideNeverTriggers) {
  Start({Row(1, "Guide_T", GuideStartType::WindowPop)}, {{"Guide_T", kWaits}});
  // The window name is set in the manager's own list after Start(), which works because the
  // trigger reads that list when the event arrives. Without it the guide would stay silent for
  // lack of a match, and the case would prove nothing.
  Guide().mGuideList.list[0].WindowPopName = "V";
  Guide().FinishGuide("Guide_T");
  Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
  EXPECT_FALSE(Guide().IsPlayGuide());
}

TEST_F(GuideManagerTest, TheQueuePlaysByPriorityThenTableOrder) {
  auto row = [](int id, const char* name, int priority) {
    GuideData r = Row(id, name, GuideStartType::WindowPop, priority);
    r.WindowPopName = "V";
    return r;
  };
  // With priorities 5, 9 and 5 the highest goes first and the tie falls to table order: High, Low,
  // LowToo. High stands in the middle of the table so that table order alone cannot give this
  // result.
  Start({row(1, "Low", 5), row(2, "High", 9), row(3, "LowToo", 5)},
        {{"Low", kWaits}, {"High", kWaits}, {"LowToo", kWaits}});
  // All three rows match this one event, so one guide plays and two wait.
  Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
  EXPECT_EQ(Guide().playCmdName, "High");
  ASSERT_EQ(Guide().mWaitQueue.size(), 2u);
  // The trigger again: neither the playing guide nor a waiting one is queued twice.
  Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
  EXPECT_EQ(Guide().mWaitQueue.size(), 2u);

  std::vector<std::string> played{Guide().playCmdName};
  // Each round ends the current guide and notes the one that follows, so two rounds after High
  // give the three names.
  for (int i = 0; i < 2; ++i) {
    Step();
    Raise(Orv::EventManager::EVENT_CLICK_BUTTON, "Any");  // the running script's tap wait ends
    Step();
    played.push_back(Guide().playCmdName);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"High", "Low", "LowToo"}));
  // The third click ends LowToo with nothing left in the queue; only then do the back key and the
  // camera return to rest.
  Raise(Orv::EventManager::EVENT_CLICK_BUTTON, "Any");
  Step();
  EXPECT_FALSE(Guide().IsPlayGuide());
  EXPECT_TRUE(BackKey());
  EXPECT_FALSE(CameraOn());
}

TEST_F(GuideManagerTest, StoppingAGuideLetsTheWaitingOneRunIntact) {
  GuideData a = Row(1, "First", GuideStartType::WindowPop, 9), b = Row(2, "Second", GuideStartType::WindowPop, 1);
  a.WindowPopName = b.WindowPopName = "V";
  Start({a, b}, {{"First", kWaits}, {"Second", kWaits}});
  Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
  ASSERT_EQ(Guide().playCmdName, "First");
  // Second starts inside this call, with no Step() between. The clean-up of First must therefore
  // be over before Second takes the back key and the camera, or it would undo what Second has just
  // set.
  Guide().FinishCmd();
  EXPECT_EQ(Guide().playCmdName, "Second");
  EXPECT_EQ(Guide().GuideID, 2);
  EXPECT_TRUE(Guide().IsPlayGuide());
  EXPECT_FALSE(BackKey()) << "the second guide runs with the back key off";
  EXPECT_TRUE(CameraOn());
  // One running script means that the one of First was taken out and not left waiting beside the
  // new one.
  EXPECT_EQ(Orv::CmdSystem::GetInstance().running().size(), 1u);
  // The end of the first is reported; the first is not marked finished.
  EXPECT_EQ(Events("g_tutorial_end").size(), 1u);
  EXPECT_FALSE(Guide().mGuideModel.IsFinish("First"));

  // The back key, the camera and the id go back to their idle values, with -1 standing for no
  // guide.
  Guide().FinishAllCmd();
  EXPECT_FALSE(Guide().IsPlayGuide());
  EXPECT_TRUE(BackKey());
  EXPECT_FALSE(CameraOn());
  EXPECT_EQ(Guide().GuideID, -1);
}

TEST_F(GuideManagerTest, TapToSkipEndsTheGuide) {
  GuideData r = Row(1, "G", GuideStartType::WindowPop);
  r.WindowPopName = "V";
  // The skip is opened before the wait for "cat". That word is never given, so the tap is the one
  // thing here that can end the guide.
  Start({r}, {{"G", "OpenAnySkipGuideCmd\nAwaitCrossWordCmd:{\"Crossword\":\"cat\"}\n"}});
  Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
  ASSERT_TRUE(Guide().IsPlayGuide());
  Tap();
  EXPECT_FALSE(Guide().IsPlayGuide());
  EXPECT_TRUE(BackKey());
  // A listener left behind would let a later tap act on a guide that has already ended.
  EXPECT_EQ(Orv::EventManager::Instance().ListenerCount(static_cast<int>(UserEventType::GUIDE_CLICK)), 0);
}

TEST_F(GuideManagerTest, OpenGuideByIdPlaysAnyKeptRowAndAnUnknownIdOnlyStops) {
  Start({Row(1, "A", GuideStartType::WindowPop), Row(2, "B", GuideStartType::WindowPop)}, {{"A", kWaits}, {"B", kWaits}});
  Guide().FinishGuide("B");
  // An id is an explicit request and passes over the finished mark that holds the event triggers
  // back.
  Guide().OpenGuideByID(2);
  EXPECT_EQ(Guide().playCmdName, "B") << "a finished guide plays again";
  // There is no row 99, yet the call still ends B before it finds nothing to play.
  Guide().OpenGuideByID(99);
  EXPECT_FALSE(Guide().IsPlayGuide());
  EXPECT_TRUE(BackKey());
}

TEST_F(GuideManagerTest, FinishAllGuideMarksEveryKeptRow) {
  // B has no script on purpose: a row can be marked finished without its script being loaded.
  Start({Row(1, "A", GuideStartType::WindowPop), Row(2, "B", GuideStartType::WindowPop)}, {{"A", kWaits}});
  Guide().OpenGuideByID(1);
  Guide().FinishAllGuide();
  EXPECT_FALSE(Guide().IsPlayGuide());
  EXPECT_EQ(Guide().mGuideModel.GuideVO.list, (std::vector<std::string>{"A", "B"}));
  // Two entries for two rows: the finished guides are queued for the server one by one.
  EXPECT_EQ(ServerManager::Instance().EntriesOf("guides").size(), 2u);
}

TEST_F(GuideManagerTest, TheFirstGuidesPlayTheirLanguageVariant) {
  GuideData r = Row(1, "Guide_1_001_1", GuideStartType::WindowPop);
  r.WindowPopName = "V";
  r.Step = 3;
  // The script is supplied under the "_en" name alone, so playing the plain name would fail. It
  // saves itself first and then waits, which lets the case see a guide that is finished and still
  // playing.
  Start({r}, {{"Guide_1_001_1_en", "SaveGuideCmd:{\"GuideName\":\"Guide_1_001_1\"}\nAwaitTouchCmd\n"}});
  Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
  EXPECT_EQ(Guide().playCmdName, "Guide_1_001_1_en");
  EXPECT_TRUE(Guide().mGuideModel.IsFinish("Guide_1_001_1"));
  // Progress and reports use the row's name without the language, so a guide counts as the same
  // one whichever variant was played.
  EXPECT_EQ(Guide().mGuideModel.CurGuideAnalyticData.guide_name, "Guide_1_001_1");
  ASSERT_EQ(Events("g_tutorial_start").size(), 1u);
  // The id 1 comes from the row's id, and the step 3 from its Step field.
  EXPECT_NE(Events("g_tutorial_start")[0].find("\"g_tutorial_id\":1"), std::string::npos);
  EXPECT_NE(Events("g_tutorial_start")[0].find("\"g_tutorial_step\":3"), std::string::npos);
  // Playing again does not queue it: its row is finished now.
  Guide().FinishCmd();
  Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
  EXPECT_FALSE(Guide().IsPlayGuide());
}

TEST_F(GuideManagerTest, WhatTheGameReadsOverAGuidesLife) {
  GuideData r = Row(1, "G", GuideStartType::WindowPop);
  r.WindowPopName = "V";
  // The first three commands end at once, so their effects are all in place when the script stops
  // at the tap wait. That is why the values can be read straight after the event, without a
  // Step().
  Start({r}, {{"G", "SetQuickBuideFreeCmd\nDisableSlotTouchCmd:{\"SlotId\":7}\nOpenGuiThroughCmd\nAwaitTouchCmd\n"}});
  EXPECT_TRUE(Guide().IsInGuide());
  EXPECT_FALSE(Guide().IsPlayGuide());
  EXPECT_TRUE(BackKey());
  EXPECT_FALSE(CameraOn());
  Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
  EXPECT_TRUE(Guide().IsPlayGuide());
  EXPECT_FALSE(BackKey());
  EXPECT_TRUE(CameraOn());
  EXPECT_EQ(Guide().GuideID, 1);
  EXPECT_TRUE(Guide().QuickBuideFree);
  EXPECT_EQ(Guide().DisableSlotId, 7);
  EXPECT_TRUE(Guide().GuiThrough);
  EXPECT_TRUE(Guide().GotitClickAny);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_tutorial_start").size(), 1u);
  // This tap completes the script's last command, and the Step() after it lets the guide come to
  // its regular end.
  Raise(UserEventType::GUIDE_CLICK);
  Step();
  EXPECT_FALSE(Guide().IsPlayGuide());
  EXPECT_TRUE(BackKey());
  EXPECT_FALSE(CameraOn());
  // From here on each value the guide changed must be back at rest: -1 for the id, 0 for the slot
  // and false for the flags. A DisableSlotId still at 7 would keep that slot blocked after the
  // guide.
  EXPECT_EQ(Guide().GuideID, -1);
  EXPECT_FALSE(Guide().QuickBuideFree);
  EXPECT_EQ(Guide().DisableSlotId, 0);
  EXPECT_FALSE(Guide().GuiThrough);
  EXPECT_FALSE(Guide().GotitClickAny);
  // Marks the record as reported, so that the next launch does not count this guide as quit.
  EXPECT_TRUE(Guide().mGuideModel.CurGuideAnalyticData.IsAnalytic);
  EXPECT_EQ(Events("g_tutorial_end").size(), 1u);
}

TEST_F(GuideManagerTest, AGuideThatCannotStartLeavesTheManagerIdle) {
  struct Case {
    const char* name;
    // An empty map leaves the guide's name without a script.
    std::map<std::string, std::string> scripts;
  } cases[] = {
      {"missing script", {}},
      {"nothing that runs", {{"G", "NoSuchCmd:{}\n"}}},
      {"only broken lines", {{"G", "AwaitCrossWordCmd:{\"Crossword\":\n SaveGuideCmd\n"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    GuideData r = Row(1, "G", GuideStartType::WindowPop);
    r.WindowPopName = "V";
    Start({r}, c.scripts);
    // Set by hand so that the false expected below shows the failed start clearing it, and not
    // just a flag that was never raised.
    Guide().HasOpenGuide = true;
    ExpectErrors errors;
    Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
    // At least one: the number of messages may differ between the three kinds of failure.
    EXPECT_GE(errors.Count(), 1);
    EXPECT_FALSE(Guide().IsPlayGuide());
    EXPECT_EQ(Guide().playCmdName, "");
    EXPECT_FALSE(Guide().HasOpenGuide);
    EXPECT_TRUE(BackKey());
    EXPECT_FALSE(CameraOn());
    // The failed guide keeps its chance to play at a later trigger, and no start is reported for
    // it.
    EXPECT_FALSE(Guide().mGuideModel.IsFinish("G"));
    EXPECT_TRUE(Events("g_tutorial_start").empty());
  }
}

TEST_F(GuideManagerTest, BrokenLinesAreLeftOutAndTheRestRuns) {
  GuideData r = Row(1, "G", GuideStartType::WindowPop);
  r.WindowPopName = "V";
  // Line one lacks its closing brace and line two has no arguments, which makes the two errors
  // expected. The other two lines are the two commands of the list, and the step becomes 3, not
  // the 4 of the broken line.
  Start({r}, {{"G", "SetStepCmd:{\"stepIndex\":4\nSaveGuideCmd\nSetStepCmd:{\"stepIndex\":3}\nAwaitTouchCmd\n"}});
  yelvo::test::ExpectErrors errors;
  Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
  EXPECT_EQ(errors.Count(), 2);
  EXPECT_TRUE(Guide().IsPlayGuide());
  EXPECT_EQ(Guide().GuideStep, 3);
  EXPECT_EQ(Guide().playCmd->GetCmdList().size(), 2u);
}

TEST_F(GuideManagerTest, AScriptThatEndsAtOnceLeavesNoInputLocked) {
  GuideData r = Row(1, "G", GuideStartType::WindowPop);
  r.WindowPopName = "V";
  // The single command ends at once, so the whole guide begins and ends inside the Raise() below.
  // Were the back key turned off after the script had run, nothing would be left to turn it on
  // again.
  Start({r}, {{"G", "SaveGuideCmd:{\"GuideName\":\"G\"}\n"}});
  Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
  EXPECT_FALSE(Guide().IsPlayGuide());
  EXPECT_TRUE(Guide().mGuideModel.IsFinish("G"));
  EXPECT_TRUE(BackKey());
  EXPECT_FALSE(CameraOn());
  EXPECT_EQ(Guide().GuideID, -1);
}

TEST_F(GuideManagerTest, CheckOpenGuideByInfoOnlyMarksAGuideDue) {
  GuideData r = Row(1, "Map", GuideStartType::NewFunction);
  r.SubType = 15;
  Start({r}, {{"Map", kWaits}});
  // The sub type 14 does not match the row's 15, so the flag stays down.
  Guide().CheckOpenGuideByInfo(GuideStartType::NewFunction, 14);
  EXPECT_FALSE(Guide().HasOpenGuide);
  Guide().CheckOpenGuideByInfo(GuideStartType::NewFunction, 15);
  EXPECT_TRUE(Guide().HasOpenGuide);
  // The check answers whether a guide is due; playing it is left to the event.
  EXPECT_FALSE(Guide().IsPlayGuide());
  // The new-function trigger with no match clears it again.
  Raise(UserEventType::GUIDE_OPEN_NEW_FUNCTION, 3);
  EXPECT_FALSE(Guide().HasOpenGuide);
}

}  // namespace
}  // namespace yelvo::test
