// The scene event model: its saved record, the open gate and entries, the shop-exit areas, starts and
// their analytics, the status tick, time and credits, the daily advert count, the end reward and the
// debug reset.
#include <gtest/gtest.h>

#include <map>

#include "player/UserDataModel.h"
#include "core/ObjectManager.h"
#include "EventCounter.h"
#include "home/TaskView_openbox_nodeData.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "tasks/taskline/EventTaskVO.h"
#include "town/TownMapCtrl.h"
#include "sceneevents/SceneEventTest.h"

namespace yelvo::test {
namespace {

// Shares the scene event fixture with its saved record, clock and tables. A test calls Start
// first, and may call it again to load the model anew. Ticks and clock time are driven separately
// here, so a test can move one without the other.
class SceneEventModelTest : public SceneEventTest {
 protected:
  // Dispatches the timer event n times on the spot and leaves the clock alone, so ticks by
  // themselves never use up an event's duration.
  void Tick(int n) {
    for (int i = 0; i < n; ++i) Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  }
  // Takes seconds and sets the clock in milliseconds. No tick goes out, and a negative value sets
  // the clock back.
  void Advance(int64_t seconds) { engine::Clock::SetNowMillis(engine::Clock::UnixMillis() + seconds * 1000, false); }
  // Dereferences the lookup at once, so call it only after the model has saved its record.
  std::string Saved() { return *Model().GetItem(std::string(SceneEventModel::userSceneEventKey)); }
};

TEST_F(SceneEventModelTest, ANewRecordHasItsDefaultsAndSavesEveryFieldByName) {
  Start();
  const UserSceneEventVO& r = Model().userSceneEventVO;
  EXPECT_TRUE(r.FreeSceneEvent);
  EXPECT_EQ(r.CurSceneEventRestID, -1);
  EXPECT_EQ(r.SceneEventID, 1);
  EXPECT_EQ(r.eventLevel, 1);
  EXPECT_EQ(r.ToJson(),
            R"({"eventLevel":1,"finishEventTimeStamp":0,"CurSceneEventRestID":-1,"SceneEventID":1,"EventTime_Start":0,)"
            R"("EventTime_Duration":0,"BuffTime":0,"BuffProsperityReward":0,"SceneEventBaseReward":"",)"
            R"("FreeSceneEvent":true,"todayVideoOpenEventNum":[],"RewardList":[]})");
  // The tick is not listened to until a start.
  EventCounter status(static_cast<int>(UserEventType::SCENE_EVENT_UPDATE));
  // Twelve ticks would bring two statuses if the model were listening, since one goes out per six.
  Tick(12);
  EXPECT_EQ(status.count, 0);

  // Row 1 supplies the area 201, the 3600 s and the reward text; 600 and 15 are the time credit
  // and the prosperity buff. The start also uses up the free start.
  ASSERT_TRUE(StartEvent(1, 600, 15));
  EXPECT_EQ(Saved(), R"({"eventLevel":1,"finishEventTimeStamp":0,"CurSceneEventRestID":201,"SceneEventID":1,)"
                     R"("EventTime_Start":1700000000,"EventTime_Duration":3600,"BuffTime":600,"BuffProsperityReward":15,)"
                     R"("SceneEventBaseReward":"1011,200|1004,5|1001,50","FreeSceneEvent":false,)"
                     R"("todayVideoOpenEventNum":[],"RewardList":[]})");
}

TEST_F(SceneEventModelTest, ARunningEventSurvivesARestartAndABrokenRecordStartsANewOne) {
  Start();
  ASSERT_TRUE(StartEvent(1));
  Advance(100);
  // Loading again stands in for a restart: the event must come back from the saved record. The
  // clock is 100 s past the start and no time was credited, so 100 s have passed.
  Model().InitModel();
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, kArea);
  EXPECT_EQ(Model().GetSceneEventPassTime(), 100);
  EventCounter status(static_cast<int>(UserEventType::SCENE_EVENT_UPDATE));
  Tick(6);
  EXPECT_EQ(status.payloads, std::vector<std::string>{"1"}) << "the tick listens again after the load";

  // The text is not valid JSON, so the load has to log an error and fall back to the defaults. The
  // error collector is created before the load so that it counts that error.
  Model().SaveItem(std::string(SceneEventModel::userSceneEventKey), std::string("{not a record"));
  ExpectErrors errors;
  Model().InitModel();
  EXPECT_GE(errors.Count(), 1);
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, -1);
  EXPECT_TRUE(Model().userSceneEventVO.FreeSceneEvent);
}

TEST_F(SceneEventModelTest, TheGateOpensAnAreaOnlyWithConditionAndFirstTask) {
  struct Case {
    const char* name;
    int stage;
    int area;
    size_t rows;
    size_t entries;
  };
  // All three rows of 201 wait on task 20, which Start marks as done, yet only two become entries:
  // level 0 and the first above it. Area 202's row waits on task 21, which is not done, and 203
  // has no rows.
  for (const Case& c : {Case{"open: levels 0, 1, 2 give two entries", 1, kArea, 3, 2},
                        Case{"the first row's task is not done", 1, kOther, 0, 0},
                        Case{"an area without rows", 1, 203, 0, 0}}) {
    SCOPED_TRACE(c.name);
    Start(c.stage);
    EXPECT_EQ(Model().GetSceneEventList(c.area).size(), c.rows);
    const std::vector<EventTaskVO> entries = Model().GetSceneEventListNew(c.area);
    ASSERT_EQ(entries.size(), c.entries);
    if (c.entries == 2) {
      EXPECT_TRUE(entries[0].isFristEvent);
      EXPECT_FALSE(entries[1].isFristEvent);
      EXPECT_EQ(entries[0].EventVo->id, 1);
      EXPECT_EQ(entries[1].EventVo->id, 2) << "only the first row above level 0";
      EXPECT_EQ(entries[1].type, EventTaskType::EVENT);
    }
  }
  // Condition 22 unmet (no stage yet): nothing is open anywhere.
  Progress().gameDataVO->stage = 0;
  // Start sets stage and level_id together, so both go back to 0 here. The exit choices then
  // answer -1, their value for no area.
  Progress().gameDataVO->level_id = 0;
  EXPECT_TRUE(Model().GetSceneEventList(kArea).empty());
  EXPECT_EQ(Model().ExitShopEventRestaurantID(), -1);
  EXPECT_EQ(Model().ExitShopEventRestaurantID_NEW(), -1);
}

TEST_F(SceneEventModelTest, BothShopExitChoicesPickAnOpenLevelZeroArea) {
  Start();
  // Town 2 shows; its one open level-0 area is 201. Town 1's area 101 is open too.
  EXPECT_EQ(Model().ExitShopEventRestaurantID(), kArea);
  // The first exit choice follows the town now shown: the same open areas give 201 for town 2 and
  // 101 for town 1.
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  EXPECT_EQ(Model().ExitShopEventRestaurantID(), 101);
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 2;
  // The task-panel variant walks the unlocked towns from the last; with none unlocked there is none.
  ASSERT_TRUE(TownMapCtrl::Instance().GetUnLockAllMap().empty());
  // The answer is -1 although 201 is open, because this variant looks at unlocked towns and not at
  // the one shown.
  EXPECT_EQ(Model().ExitShopEventRestaurantID_NEW(), -1);
}

// The areas keep the order in which the table first names them (201, 202, 101 here), so "the last open
// area of a town" is the one the table names last, whatever the ids.
TEST_F(SceneEventModelTest, AreasKeepTheTablesOrder) {
  Start();
  std::vector<int> areas;
  // Walks the container in its own order. One sorted by id would put 101 first and fail here.
  for (const auto& [area, rows] : Model().SenceEventVODic) areas.push_back(area);
  EXPECT_EQ(areas, (std::vector<int>{kArea, 202, 101}));
}

TEST_F(SceneEventModelTest, StartsReportTheirKindAndAHeldEventRefusesAnother) {
  Start();
  // These 40 come back as sceneEvent_start_coin_num in each report below.
  Items().ChangeItemNum(1001, 40);
  struct Case {
    int kind;
    const char* cost;
  };
  for (const Case& c : {Case{SceneEventModel::kFree, "1"}, Case{SceneEventModel::kStars, "2"}, Case{SceneEventModel::kAdvert, "3"}}) {
    SCOPED_TRACE(c.kind);
    // The event of the previous pass is still held and would refuse the next start, so it is
    // dropped first. The trace is cleared after that, leaving only the start's own report to
    // count.
    Model().ClearSceneEvent_Debug();
    Orv::CallTrace::Clear();
    // The 2 and the 3 return in the report as the event level and the interface open type; the
    // kind decides the cost type.
    ASSERT_TRUE(Model().InitSceneEvent(Row(1), 0, 0, 2, 3, c.kind));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::string(R"({"sceneEvent_start":1,"sceneEvent_start_range":201,"sceneEvent_start_eventLevel":2,)"
                                   R"("sceneEvent_start_cosplay_buff":"0;0","sceneEvent_start_NPC_buff":"0;0",)"
                                   R"("sceneEvent_start_coin_num":40,"sceneEvent_start_diamonds_num":0,)"
                                   R"("sceneEvent_start_energy_num":0,"sceneEvent_start_interface_open_type":3,)"
                                   R"("sceneEvent_start_cost_type":)") + c.cost + "}");
  }
  // A copy, not a reference, so it keeps the values from before the refused start. The event held
  // is the one from the loop's last pass.
  const UserSceneEventVO before = Model().userSceneEventVO;
  EXPECT_FALSE(StartEvent(2)) << "an event is held";
  EXPECT_EQ(Model().userSceneEventVO.SceneEventID, before.SceneEventID);
  EXPECT_EQ(Model().userSceneEventVO.EventTime_Start, before.EventTime_Start);
}

TEST_F(SceneEventModelTest, AClockSetBackBeforeTheLastFinishIsReported) {
  Start();
  ASSERT_TRUE(StartEvent(1));
  Model().FinishSceneEvent();
  EXPECT_EQ(Model().userSceneEventVO.finishEventTimeStamp, kNowSeconds);
  // Now is 50 s earlier than the recorded finish, which is what the next start detects. It sends
  // the cheat report first and its own start report second.
  Advance(-50);
  Orv::CallTrace::Clear();
  ASSERT_TRUE(StartEvent(1));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], R"({"sceneEvent_cheat":1})");
  EXPECT_EQ(Model().userSceneEventVO.finishEventTimeStamp, kNowSeconds) << "kept across the start";
  EXPECT_FALSE(Model().userSceneEventVO.FreeSceneEvent);
}

TEST_F(SceneEventModelTest, TheStatusGoesOutOnEverySixthTick) {
  Start();
  // With no time credited, the whole 3600 s lie ahead, so the first status is "1", running.
  ASSERT_TRUE(StartEvent(1, 0));
  EventCounter status(static_cast<int>(UserEventType::SCENE_EVENT_UPDATE));
  Tick(5);
  EXPECT_EQ(status.count, 0);
  Tick(1);
  EXPECT_EQ(status.payloads, std::vector<std::string>{"1"});
  Tick(5);
  EXPECT_EQ(status.count, 1);
  // Moves the clock by the full duration after five of the next six ticks. The sixth then finds no
  // time left and sends "2".
  Advance(3600);
  Tick(1);
  EXPECT_EQ(status.payloads.back(), "2") << "the time is up";
  // A view that keeps setting the counter to 1 holds the status back.
  for (int i = 0; i < 20; ++i) {
    // Twenty ticks would otherwise bring three statuses. Setting the counter before each tick
    // keeps it from running through, so the count stays at 2.
    Model().MaxSecond = 1;
    Tick(1);
  }
  EXPECT_EQ(status.count, 2);
}

TEST_F(SceneEventModelTest, CreditsMoveTheEndAndACreditReachingItReportsAtOnce) {
  Start();
  ASSERT_TRUE(StartEvent(1, 600));
  // A credit brings the end nearer and counts as time passed: 3600 - 600 leaves 3000 s, and 600 s
  // have passed already.
  EXPECT_EQ(Model().GetSceneEventDownTime(), kNowSeconds + 3000);
  EXPECT_EQ(Model().GetSceneEventPassTime(), 600);
  Advance(2000);
  EXPECT_FALSE(Model().GetEventFinishState());
  EventCounter status(static_cast<int>(UserEventType::SCENE_EVENT_UPDATE));
  // The credit is now 900 s, so the end lies at 2700 s, still after the present 2000 s, and no
  // status is sent.
  Model().AddBuffTime(300);
  EXPECT_EQ(status.count, 0);
  EXPECT_EQ(Model().GetSceneEventDownTime(), kNowSeconds + 2700);
  // The credit reaches 1600 s and the end 3600 - 1600 = 2000 s, exactly now. Reaching the end
  // counts as finished, and the status goes out without waiting for a tick.
  Model().AddBuffTime(700);
  EXPECT_EQ(status.payloads, std::vector<std::string>{"2"});
  EXPECT_TRUE(Model().GetEventFinishState());
  EXPECT_NE(Saved().find(R"("BuffTime":1600)"), std::string::npos);
  // No event held: crediting changes nothing.
  Model().FinishSceneEvent();
  // The finished event's credit stays in the record, so 1600 rather than 0 shows that this call
  // was ignored.
  Model().AddBuffTime(50);
  EXPECT_EQ(Model().userSceneEventVO.BuffTime, 1600);
}

TEST_F(SceneEventModelTest, TheAdvertCountBelongsToOneDay) {
  Start();
  EXPECT_EQ(Model().GetTodayVideoEventNum(), 0);
  Model().AddTodayVideoEventNum();
  Model().AddTodayVideoEventNum();
  const int today = std::stoi(Orv::TimeManager::GetTodayDayID());
  // The record is a pair, the day's id and that day's count.
  EXPECT_EQ(Model().userSceneEventVO.todayVideoOpenEventNum, (std::vector<int32_t>{today, 2}));
  EXPECT_EQ(Model().GetTodayVideoEventNum(), 2);
  // A day later the stored pair no longer matches today, so the count reads 0. The next advert
  // replaces the pair with today's id and 1 instead of appending to it.
  Advance(86400);
  EXPECT_EQ(Model().GetTodayVideoEventNum(), 0);
  Model().AddTodayVideoEventNum();
  EXPECT_EQ(Model().userSceneEventVO.todayVideoOpenEventNum,
            (std::vector<int32_t>{std::stoi(Orv::TimeManager::GetTodayDayID()), 1}));
}

TEST_F(SceneEventModelTest, TheEndRewardRaisesProsperityInSinglePrecisionAndFinishes) {
  struct Case {
    int count, buff, want;
  };
  // The buff is a percentage added to the count: 200 at 15 gives 230. For 10 at 33 the result is
  // 13.3, paid as 13.
  for (const Case& c : {Case{200, 0, 200}, Case{200, 15, 230}, Case{200, 33, 266}, Case{10, 33, 13}, Case{200, 50, 300}}) {
    SCOPED_TRACE(std::to_string(c.count) + " at " + std::to_string(c.buff));
    EXPECT_EQ(SceneEventModel::RaisedProsperity(c.count, c.buff), c.want);
  }
  CopyLayouts({"Prefab/Common/TaskView_openbox_node.json"});
  Start();
  SetUpViews();
  ASSERT_TRUE(StartEvent(1, 0, 15));
  // Drops the start's report, so that the reports read below come from the reward and the finish.
  Orv::CallTrace::Clear();
  Model().ShowEventReward();
  TaskView_openbox_nodeLogic* view = OpenView<TaskView_openbox_nodeLogic>();
  ASSERT_TRUE(view);
  const auto box = view->GetViewData<TaskView_openbox_nodeData>();
  ASSERT_TRUE(box);
  ASSERT_EQ(box->RewardList.size(), 3u);
  // Keyed by item id, so the order in the box does not matter. The size check above keeps a
  // repeated id from going unnoticed.
  std::map<int, int> paid;
  for (const auto& item : box->RewardList) paid[item->id] = item->num;
  EXPECT_EQ(paid, (std::map<int, int>{{1001, 50}, {1004, 5}, {1011, 230}})) << "only prosperity is raised";
  EXPECT_EQ(box->reportTag, InfoReportSource::SceneEventGet);
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, -1);
  const std::vector<std::string> sent = Sent();
  ASSERT_FALSE(sent.empty()) << "the finish is reported";
  EXPECT_EQ(sent.back(), R"({"sceneEvent_finish":1,"sceneEvent_finish_range":201,"sceneEvent_finish_eventLevel":1})");
  // Nothing held: no second box.
  Orv::ViewManager::Instance().CloseAllView();
  // The first box was closed beforehand, so any box found after this call would be a new one.
  Model().ShowEventReward();
  EXPECT_FALSE(OpenView<TaskView_openbox_nodeLogic>());
}

TEST_F(SceneEventModelTest, TheDebugResetDropsTheEventAndTheFreeStart) {
  Start();
  ASSERT_TRUE(StartEvent(1));
  EventCounter status(static_cast<int>(UserEventType::SCENE_EVENT_UPDATE));
  // The reset sends "0", no event, at once. Unlike a new record, the one it leaves has no free
  // start.
  Model().ClearSceneEvent_Debug();
  EXPECT_EQ(status.payloads, std::vector<std::string>{"0"});
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, -1);
  EXPECT_FALSE(Model().userSceneEventVO.FreeSceneEvent);
  // Six ticks would bring another status if the model still listened; the one counted is the
  // reset's own.
  Tick(6);
  EXPECT_EQ(status.count, 1) << "the tick stopped";
}

}  // namespace
}  // namespace yelvo::test
