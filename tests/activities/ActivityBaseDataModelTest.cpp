// The activity base model: which record a model adopts and how, its status and count-down over a
// period, the stop and its close, close events, the clear deferred across a rebuild, its marks, its
// pass counter and its saved period.
#include <gtest/gtest.h>

#include <memory>

#include "activities/ActivityBaseDataModel.h"
#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonPropGiftModel.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/ActivityTest.h"
#include "core/StaticDataManager.h"
#include "engine/store/PlayerPrefs.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/wheel/WheelModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;
using Strings = std::vector<std::string>;

// A model of type "1005" with the base's settings given before it starts; it notes every hook it meets.
class ProbeActivityModel : public ActivityBaseDataModel {
 public:
  std::string type = "1005";
  bool self = false, cycle = false;
  std::string overdueId;  // CheckIsOverdue answers true for this record
  Strings calls;
  int32_t limit = 0;

  // Hands the test's settings to the base during InitModel; changing type, self or cycle later
  // does not reach the base's copies.
  void InitData() override {
    activityTypeId = type;
    isUpdateDataSelf = self;
    isCycleActivity = cycle;
  }
  // This overload and UpdateActivityData only note the call and copy nothing. On the routes that
  // use them the probe keeps its old period, or none, and the held ids and end times in the route
  // tests rest on that.
  void InitNewActivityData(const ActivityVO& r) override { calls.push_back("InitNew(" + r.id + ")"); }
  void InitNewActivityData() override { calls.push_back("InitNew()"); }
  void ClearOldActivityData() override {
    calls.push_back("ClearOld");
    ActivityBaseDataModel::ClearOldActivityData();
  }
  void ClearOldServerData() override { calls.push_back("ClearServer"); }
  void ActivityStartAnalytic() override { calls.push_back("Start"); }
  void ActivityEndAnalytic() override { calls.push_back("End"); }
  void ActivityStartAnalytic_cycle() override { calls.push_back("StartCycle"); }
  void ActivityEndAnalytic_cycle() override { calls.push_back("EndCycle"); }
  void SaveUserPBData() override {
    calls.push_back("Save");
    ActivityBaseDataModel::SaveUserPBData();
  }
  bool CheckIsOverdue(const ActivityVO& r, const std::vector<ActivityVO>&) override { return r.id == overdueId; }
  void UpdateActivityData(const ActivityVO& r, bool isInit) override {
    calls.push_back("Update(" + r.id + "," + (isInit ? "init" : "again") + ")");
  }
  int32_t GetPassStageLimit() const override { return limit; }
};

class ActivityBaseDataModelTest : public ActivityTest {
 protected:
  // Setup must come before InitModel, which takes the settings over and reads the stored period
  // and marks. Whatever a test wants found at start has to be in the prefs before this call.
  std::unique_ptr<ProbeActivityModel> Probe(std::function<void(ProbeActivityModel&)> setup = {}) {
    auto m = std::make_unique<ProbeActivityModel>();
    if (setup) setup(*m);
    m->InitModel();
    return m;
  }
  // Offset in seconds from kNow, turned into the milliseconds the clock takes.
  static void SetNow(int64_t offset) { engine::Clock::SetNowMillis((kNow + offset) * 1000, false); }
  static std::string StoredPeriod(const std::string& type = "1005") {
    return engine::PlayerPrefs::GetString("USER_ACTIVITY_DATA" + type);
  }
};

TEST_F(ActivityBaseDataModelTest, TheHeldRecordIsRefreshedFirstThenANewerOneReplacesIt) {
  auto m = Probe();
  Store().UpdateListData(List({Record("7", "1005", -10, 100)}), false);
  ASSERT_EQ(m->activityDataVo.activitySoleId, "7");
  m->calls.clear();
  // The list names 12 before 9 and puts the held 7 last, yet the calls come as 7, 9, 12. Ids are
  // thus ordered as numbers: as texts 12 would come before 9, and 9 would end up held.
  Json held = Record("7", "1005", -10, 300);
  Store().UpdateListData(List({Record("12", "1005", -5, 200), Record("9", "1005", -5, 200), held}), false);
  EXPECT_EQ(m->calls, (Strings{"Save",                                                    // 7 again: times copied
                               "ClearOld", "EndCycle", "InitNew()", "Start", "StartCycle", "Save",   // 9
                               "ClearOld", "EndCycle", "InitNew()", "Start", "StartCycle", "Save"}));  // 12
  EXPECT_EQ(m->activityDataVo.activitySoleId, "12") << "the highest id holds";
  EXPECT_EQ(m->activityDataVo.endTime, kNow + 200);
  ASSERT_TRUE(m->activityDataVo.parameters);
  EXPECT_EQ(m->activityDataVo.parameters->at("shopId"), 7);
}

TEST_F(ActivityBaseDataModelTest, ANewRecordWhoseEndHasPassedIsIgnoredEvenWhenStored) {
  auto m = Probe();
  // Ended 10 seconds ago and of kind 2: the store leaves expired gift kinds alone, so the model's
  // own look at the end time has to refuse this one. A kind 1 record would not even stay in the
  // store.
  Store().UpdateListData(List({Record("3", "1005", -100, -10, 2)}), false);
  ASSERT_EQ(StoredIds(), (Strings{"3"})) << "a gift kind stays in the store";
  EXPECT_TRUE(m->calls.empty());
  EXPECT_TRUE(m->activityDataVo.activitySoleId.empty());
  EXPECT_EQ(StoredPeriod(), "") << "nothing saved";
}

TEST_F(ActivityBaseDataModelTest, TheHeldRecordAgainIsRefreshedByKindAndByModel) {
  struct Case {
    const char* name;
    bool self;
    std::string type;
    int kind;
    int64_t endAfter;  // the held period's end after the second list
    Strings calls;
  };
  // The end moves from +100 to +500 in every case. Only the ordinary route copies the new times;
  // the others still show +100, the gift kind because the probe's UpdateActivityData copies
  // nothing.
  const Case cases[] = {
      {"ordinary: times copied", false, "1005", 1, kNow + 500, {"Save"}},
      {"builds itself: kept", true, "1005", 1, kNow + 100, {"Save"}},
      {"dining car: kept", false, "1015", 1, kNow + 100, {"Save"}},
      {"gift kind: its model updates", false, "1005", 2, kNow + 100, {"Update(7,again)", "Save"}},
      {"self-built kind: saved only", false, "1005", 3, kNow + 100, {"Save"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    auto m = Probe([&](ProbeActivityModel& p) {
      p.self = c.self;
      p.type = c.type;
    });
    // Held as the base takes an ordinary record, then the same id comes again with another end.
    m->InitCommonDataCoverage(ActivityVO{});
    ActivityVO first;
    ActivityVO::Read(Record("7", c.type, -10, 100, c.kind), first);
    // Goes straight through the base's copy so that every case starts out holding 7. Through a
    // list, the probe would hold no id in the self-building, dining car and gift cases, and the
    // second list would meet a new record.
    m->InitCommonDataCoverage(first);
    m->calls.clear();
    Store().UpdateListData(List({Record("7", c.type, -10, 500, c.kind)}), false);
    EXPECT_EQ(m->calls, c.calls);
    EXPECT_EQ(m->activityDataVo.endTime, c.endAfter);
  }
}

TEST_F(ActivityBaseDataModelTest, NewRecordsOfEachKindAreTakenByTheirOwnRoute) {
  struct Case {
    const char* name;
    bool self;
    std::string type;
    int kind;
    Strings calls;
    std::string held;
  };
  // Id and times are the same throughout; flag, type and kind choose the route. Only the ordinary
  // one lets the base copy the record, so it alone ends holding 8.
  const Case cases[] = {
      {"ordinary", false, "1005", 1, {"ClearOld", "InitNew()", "Start", "StartCycle", "Save"}, "8"},
      {"builds itself", true, "1005", 1, {"InitNew(8)", "Start", "StartCycle", "Save"}, ""},
      {"dining car", false, "1015", 1, {"InitNew(8)", "Start", "StartCycle", "Save"}, ""},
      {"gift kind", false, "1005", 2, {"ClearOld", "Update(8,init)", "Start", "StartCycle", "Save"}, ""},
      {"self-built kind", false, "1005", 3, {"InitNew(8)", "Start", "StartCycle", "Save"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    auto m = Probe([&](ProbeActivityModel& p) {
      p.self = c.self;
      p.type = c.type;
    });
    Store().UpdateListData(List({Record("8", c.type, -10, 100, c.kind)}), false);
    EXPECT_EQ(m->calls, c.calls);
    EXPECT_EQ(m->activityDataVo.activitySoleId, c.held);
  }
}

TEST_F(ActivityBaseDataModelTest, ACycleActivityStartsANewPeriodOnlyOnANewBeginTime) {
  auto m = Probe([](ProbeActivityModel& p) { p.cycle = true; });
  Store().UpdateListData(List({Record("5", "1005", -10, 100)}), false);
  m->calls.clear();
  // Same id and same begin with the end moved to +900: for a cycle activity this is still the
  // running period, so not even the new end is taken.
  Store().UpdateListData(List({Record("5", "1005", -10, 900)}), false);
  EXPECT_EQ(m->calls, (Strings{"Save"}));
  EXPECT_EQ(m->activityDataVo.endTime, kNow + 100) << "same begin: the period stays";
  m->calls.clear();
  Store().UpdateListData(List({Record("5", "1005", 0, 900)}), false);
  EXPECT_EQ(m->calls, (Strings{"ClearOld", "EndCycle", "InitNew()", "StartCycle", "Save"}));
  EXPECT_EQ(m->activityDataVo.endTime, kNow + 900);
}

TEST_F(ActivityBaseDataModelTest, AnOverdueGiftRecordIsClosedNotAdopted) {
  auto m = Probe([](ProbeActivityModel& p) { p.overdueId = "4"; });
  // Both records run until +100, so only the probe's CheckIsOverdue sets 4 apart. It is announced
  // as closed and its close is sent, and 6 is still adopted from the same list.
  Store().UpdateListData(List({Record("4", "1005", -10, 100, 2), Record("6", "1005", -10, 100, 2)}), false);
  // Its own close event reaches the model at once: holding nothing, it clears the type's server data.
  EXPECT_EQ(m->calls, (Strings{"ClearServer", "ClearOld", "Update(6,init)", "Start", "StartCycle", "Save"}));
  EXPECT_NE(std::find(events.begin(), events.end(), "1075 4 1005"), events.end());
  EXPECT_EQ(Sent(), (Strings{"/api/activity/4"}));
}

TEST_F(ActivityBaseDataModelTest, StatusAndCountDownFollowThePeriodOnTheClock) {
  // Played from +0 to +100, shown until +150.
  struct Step {
    int64_t at;
    ActivityStatus status;
    int64_t countDown;
  };
  struct Case {
    const char* name;
    int64_t show;
    std::vector<Step> steps;
  };
  // With show 1 the count-down changes its target at +100: first the end time (100 - 60 = 40),
  // then the show end (150 - 100 = 50). With show 0 it keeps the end time and goes negative (100 -
  // 120 = -20) until the show end stops the period.
  const Case cases[] = {
      {"with a show phase",
       1,
       {{-5, ActivityStatus::NONE, 0},
        {0, ActivityStatus::PLAYING, 100},
        {60, ActivityStatus::PLAYING, 40},
        {100, ActivityStatus::SHOW, 50},
        {149, ActivityStatus::SHOW, 1},
        {150, ActivityStatus::NONE, 0}}},
      {"without: the status stays until the show end",
       0,
       {{0, ActivityStatus::PLAYING, 100}, {120, ActivityStatus::PLAYING, -20}, {150, ActivityStatus::NONE, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    auto m = Probe();
    Json r = Record("21", "1005", -50, 100);
    r["beginTime"] = kNow;
    r["showTime"] = kNow + 150;
    r["show"] = c.show;
    SetNow(0);
    Store().UpdateListData(List({r}), false);
    ASSERT_EQ(m->activityDataVo.activitySoleId, "21");
    // The steps of a case share one model and run forward in time. In the first case NONE at -5
    // must not stop the period, or PLAYING at 0 could not follow; NONE at +150 does stop it.
    for (const auto& s : c.steps) {
      SCOPED_TRACE(s.at);
      SetNow(s.at);
      // GetCountDown has to come before the status is read: nothing else in this loop brings
      // activityStatus up to the clock.
      EXPECT_EQ(m->GetCountDown(ActivityStatus::DEFAULE_PARAM), s.countDown);
      EXPECT_EQ(m->activityStatus, s.status);
    }
    EXPECT_TRUE(m->activityDataVo.activitySoleId.empty()) << "stopped at the show end";
  }
}

TEST_F(ActivityBaseDataModelTest, AnEndedPeriodStopsOnceSendsItsCloseAndSavesAnEmptyPeriod) {
  auto m = Probe();
  Store().UpdateListData(List({Record("31", "1005", -10, 100)}), false);
  ASSERT_EQ(m->GetStatus(true), ActivityStatus::PLAYING);
  m->calls.clear();
  // The end is exclusive: at exactly +100 the period is already over, and asking for the status is
  // what stops it.
  SetNow(100);
  EXPECT_EQ(m->GetStatus(true), ActivityStatus::NONE);
  EXPECT_EQ(m->calls, (Strings{"ClearOld", "EndCycle", "ClearServer", "End", "Save"}));
  EXPECT_EQ(Sent(), (Strings{"/api/activity/31"}));
  EXPECT_EQ(m->GetStatus(true), ActivityStatus::NONE);
  EXPECT_EQ(Sent().size(), 1u) << "no second close";
  // Stopping overwrites the saved period with an empty one and does not remove the key, so the
  // next start reads a period without an id.
  const Json saved = Json::parse(StoredPeriod());
  EXPECT_EQ(saved["activitySoleId"], "");
  EXPECT_EQ(saved["endTime"], 0);

  auto fresh = Probe([](ProbeActivityModel& p) { p.type = "1024"; });
  EXPECT_EQ(fresh->GetStatus(true), ActivityStatus::NONE);
  EXPECT_TRUE(fresh->calls.empty()) << "a fresh model without a period stops nothing";
}

TEST_F(ActivityBaseDataModelTest, IncompleteResourcesAnswerNoneAndStopNothing) {
  auto m = Probe();
  Store().UpdateListData(List({Record("32", "1005", -10, 100)}), false);
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.needCheck = false;
  tables.isLoadFinish = false;
  // The end at +100 is long past, so a stop would be due. While the tables are not loaded, NONE
  // must come without one: no hook is met and 32 stays held.
  SetNow(500);
  m->calls.clear();
  EXPECT_EQ(m->GetStatus(true), ActivityStatus::NONE);
  EXPECT_TRUE(m->calls.empty());
  EXPECT_EQ(m->activityDataVo.activitySoleId, "32");
}

TEST_F(ActivityBaseDataModelTest, ADevicePeriodIsNeverClosedOnTheServer) {
  auto m = Probe();
  ActivityVO local;
  local.id = "-301";
  local.endTime = kNow + 10;
  m->InitCommonDataCoverage(local);
  EXPECT_TRUE(m->CheckIsLocalContent());
  // With true only the server close is asked for, and an id that is not positive is never sent, so
  // the period stays held. It takes the false form to end a period made on the device.
  m->StopActivity("", true);
  EXPECT_EQ(m->activityDataVo.activitySoleId, "-301") << "kept: the request form only reports an id";
  m->StopActivity("", false);
  EXPECT_TRUE(m->activityDataVo.activitySoleId.empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ActivityBaseDataModelTest, CloseEventsEndTheHeldPeriodOrClearTheTypesServerData) {
  struct Case {
    const char* name;
    engine::EventData payload;
    bool holds;  // a period "40" is held
    Strings calls;
    bool heldAfter;
  };
  using L = engine::EventData::List;
  // The payload is the pair of id and type. While 40 is held, 41 of the same type changes nothing;
  // with nothing held the type decides, so 41 clears for 1005 but not for 1024. A payload that is
  // not a pair is ignored even when it names the held id.
  const Case cases[] = {
      {"the held id", L{"40", "1005"}, true, {"ClearOld", "EndCycle", "End", "Save", "ClearServer"}, false},
      {"another id of the type while holding", L{"41", "1005"}, true, {}, true},
      {"the type while holding nothing", L{"41", "1005"}, false, {"ClearServer"}, false},
      {"another type", L{"41", "1024"}, false, {}, false},
      {"not a pair", L{"40"}, true, {}, true},
      {"not a list", engine::EventData("40"), true, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    auto m = Probe();
    if (c.holds) Store().UpdateListData(List({Record("40", "1005", -10, 100)}), false);
    m->calls.clear();
    Orv::EventManager::Instance().DispatchEvent(UserEventType::REQUEST_ACTIVITY_CLOSE, c.payload);
    EXPECT_EQ(m->calls, c.calls);
    EXPECT_EQ(!m->activityDataVo.activitySoleId.empty(), c.heldAfter);
  }
}

TEST_F(ActivityBaseDataModelTest, ServerDataIsClearedOnlyAfterARebuildEvenAcrossARestart) {
  auto m = Probe();
  Store().UpdateListData(List({Record("50", "1005", -10, 100)}), false);
  // A stop during a sync must not clear the server data at once: it leaves a 1 under
  // ClearServerData plus the type id, and the clear waits for ACTIVITY_SERVER_DATA_CLEAR.
  S().IsSyncServerData = true;
  m->calls.clear();
  m->StopActivity("", false);
  EXPECT_EQ(std::count(m->calls.begin(), m->calls.end(), "ClearServer"), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetString("ClearServerData1005"), "1");
  // With the model gone, the stored 1 is the only trace of the pending clear, so the next model
  // has to find it in the prefs.
  m.reset();

  auto again = Probe();  // the game started again before the rebuild ended
  Orv::EventManager::Instance().DispatchEvent(UserEventType::ACTIVITY_SERVER_DATA_CLEAR);
  EXPECT_EQ(again->calls, (Strings{"ClearServer"}));
  EXPECT_EQ(engine::PlayerPrefs::GetString("ClearServerData1005"), "0");
  Orv::EventManager::Instance().DispatchEvent(UserEventType::ACTIVITY_SERVER_DATA_CLEAR);
  EXPECT_EQ(again->calls.size(), 1u) << "once";
}

TEST_F(ActivityBaseDataModelTest, TheOpenMarkIsKeptLocallyAndInTheServerPrefs) {
  {
    DiningCarModel dining;
    dining.InitModel();
    dining.SetOpenLocalMark(3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("KEY_LOCAL_MARK1015"), "3");
    EXPECT_EQ(S().GetServerItem("LocalActivityMark_dinner").value_or(""), "3");
    EXPECT_FALSE(S().GetServerItem("LcoalExchangeSign").has_value());
  }
  auto m = Probe();
  EXPECT_EQ(m->GetOpenLocalMark(), 0);
  m->SetOpenLocalMark(2);
  m.reset();
  auto again = Probe();
  EXPECT_EQ(again->openLocalMark, 2) << "read back at start";
  EXPECT_EQ(again->signCan, 0) << "no sign value stored";
  engine::PlayerPrefs::SetString("KEY_SIGN_CAN" + again->activityTypeId, "4");
  EXPECT_EQ(Probe()->signCan, 4) << "the sign value is read at start under its own key";
  // The local prefs still hold 2 while the server prefs now say 5, so the 5 below can only come
  // from the server side.
  S().SaveServerItem("LcoalExchangeSign", "5");
  EXPECT_EQ(again->GetOpenLocalMark(), 5) << "the server prefs win";

  // Never initialised, so its type id is empty and its keys would be the bare prefixes. Both
  // setters must therefore store nothing.
  ActivityBaseDataModel bare;  // no type id: nothing stored
  bare.SetOpenLocalMark(9);
  bare._SetLocalKeyClearServerData(true);
  EXPECT_FALSE(bare._GetLocalKeyClearServerData());
  EXPECT_EQ(engine::PlayerPrefs::GetString("KEY_LOCAL_MARK"), "");
}

TEST_F(ActivityBaseDataModelTest, ThePassCounterReachesItsLimitAndStaysUntilReset) {
  auto m = Probe();
  // A limit of 0 switches the pop off: the counter climbs to 5, above the limit, and the check
  // still answers false.
  for (int i = 0; i < 5; ++i) {
    m->AddPassStageAutoPopIdx(1);
    EXPECT_FALSE(m->CheckPassStageAutoPopIdx()) << "limit 0 never pops";
  }
  m->ResetPassStageAutoPopIdx();
  m->limit = 3;
  // With limit 3 the counts 1, 2, 3, 4 answer false, false, true, true: the check is for at or
  // above the limit and does not reset the counter itself.
  const bool expected[] = {false, false, true, true};
  for (bool e : expected) {
    m->AddPassStageAutoPopIdx(1);
    EXPECT_EQ(m->CheckPassStageAutoPopIdx(), e) << m->passStageAutoPopIdx;
  }
  m->ResetPassStageAutoPopIdx();
  EXPECT_FALSE(m->CheckPassStageAutoPopIdx());
}

TEST_F(ActivityBaseDataModelTest, ThePeriodIsSavedAsItsFixedTextAndReadBack) {
  auto m = Probe();
  Json r = Record("77", "1005", -10, 100);
  r["showTime"] = kNow + 150;
  r["show"] = 1;
  Store().UpdateListData(List({r}), false);
  // Compared as whole text, so the names and order of the members are part of the stored form.
  // With kNow at 1700000000 the begin of -10 reads 1699999990; the record's show is stored as
  // showCountDown.
  EXPECT_EQ(StoredPeriod(),
            R"({"beginTime":1699999990,"endTime":1700000100,"showTime":1700000150,"countdown":1,"showCountDown":1,)"
            R"("activitySoleId":"77","isBeginHadPop":false,"isEndHadPop":false,"activityType":1,)"
            R"("parameters":{"shopId":7}})");
  // A second model of the type reads the text at start, with no new list applied. Writing it out
  // again must give the same text, so nothing is lost on the way.
  auto again = Probe([](ProbeActivityModel& p) { p.type = "1005"; });
  EXPECT_EQ(again->activityDataVo.ToStoredJson(), StoredPeriod());
  // An empty period has parameters null, not an empty object, and activityType 1, not 0.
  EXPECT_EQ(ActivityDataVO().ToStoredJson(),
            R"({"beginTime":0,"endTime":0,"showTime":0,"countdown":0,"showCountDown":0,"activitySoleId":"",)"
            R"("isBeginHadPop":false,"isEndHadPop":false,"activityType":1,"parameters":null})");
}

TEST_F(ActivityBaseDataModelTest, AStoredPeriodThatIsNotARecordStartsWithNoPeriodAndAnErrorLine) {
  // The last two texts carry id 9 and an end still ahead. A reader that kept the members read
  // before the bad one could start with a half-filled running period, so a failure must leave the
  // whole period empty.
  const char* damaged[] = {"not json", "[1,2]", R"({"beginTime":"soon","activitySoleId":"9","endTime":1700000100})",
                           R"({"activitySoleId":"9","endTime":1700000100,"parameters":[1]})"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    Fresh();
    engine::PlayerPrefs::SetString("USER_ACTIVITY_DATA1005", text);
    ExpectErrors quiet;
    auto m = Probe();
    EXPECT_EQ(quiet.Count(), 1);
    EXPECT_NE(engine::Debug::LastError().find("USER_ACTIVITY_DATA1005"), std::string::npos);
    EXPECT_TRUE(m->activityDataVo.activitySoleId.empty());
    EXPECT_EQ(m->activityDataVo.endTime, 0);
    EXPECT_EQ(m->GetStatus(true), ActivityStatus::NONE);
  }
}

TEST_F(ActivityBaseDataModelTest, EveryActivityModelStartsWithItsTypeAndSettings) {
  struct Case {
    std::unique_ptr<ActivityBaseDataModel> model;
    const char* type;
    const char* markKey;
    bool self, cycle;
  };
  Case cases[] = {
      {std::make_unique<CommonGoldGiftModel>(), "1007", "LcoalExchangeSign", false, false},
      {std::make_unique<CommonDiamondGiftModel>(), "1008", "LcoalExchangeSign", false, false},
      {std::make_unique<CommonPropGiftModel>(), "1009", "LcoalExchangeSign", false, false},
      {std::make_unique<CommonMixtureGiftModel>(), "1010", "LcoalExchangeSign", false, false},
      {std::make_unique<CommonStrategyGiftDiamondModel>(), "1020", "LcoalExchangeSign", false, false},
      {std::make_unique<CommonStrategyGiftGoldModel>(), "1021", "LcoalExchangeSign", false, false},
      {std::make_unique<WheelModel>(), "1005", "LcoalExchangeSign", false, false},
      {std::make_unique<SlotMachineModel>(), "1024", "LcoalExchangeSign", false, false},
      {std::make_unique<RichmanModel>(), "1023", "LcoalExchangeSign", true, false},
      {std::make_unique<WeekendGoLevelModel>(), "1011", "LcoalExchangeSign", false, true},
      {std::make_unique<DiningCarModel>(), "1015", "LocalActivityMark_dinner", false, false},
      {std::make_unique<TakeawayModel>(), "1022", "LcoalExchangeSign", true, false},
  };
  Json list = Json::object();
  for (auto& c : cases) {
    // Every model starts before the one shared list is applied, so each is there to receive it.
    // The ids are 9 plus the type, such as 91007, so a record taken by the wrong model would show.
    c.model->InitModel();
    list[std::string("9") + c.type] = Record(std::string("9") + c.type, c.type, -10, 100);
  }
  Store().UpdateListData(list.dump(), false);
  for (auto& c : cases) {
    SCOPED_TRACE(c.type);
    ActivityBaseDataModel& m = *c.model;
    EXPECT_EQ(m.activityTypeId, c.type);
    EXPECT_EQ(m.activityDataKey, std::string("USER_ACTIVITY_DATA") + c.type);
    EXPECT_EQ(m.saveLocalMarkDataKey, std::string("KEY_LOCAL_MARK") + c.type);
    EXPECT_EQ(m.saveLocalMarkKey, c.markKey);
    EXPECT_EQ(m.isUpdateDataSelf, c.self);
    EXPECT_EQ(m.isCycleActivity, c.cycle);
    // The pizza event and the dice board copy a new period themselves; the dining car does not build one yet.
    const bool builtByBase = !c.self && std::string(c.type) != "1015";
    const bool holds = builtByBase || std::string(c.type) == "1022" || std::string(c.type) == "1023";
    EXPECT_EQ(m.activityDataVo.activitySoleId, holds ? std::string("9") + c.type : "");
    EXPECT_NE(StoredPeriod(c.type), "") << "saved either way";
  }
}

}  // namespace
}  // namespace yelvo::test
