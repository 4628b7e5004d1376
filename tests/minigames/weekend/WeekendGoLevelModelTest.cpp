// The weekend level event's model on a fixed clock: the sections cut from the period, counting per section
// and per level line, the first claimable goal, the home pop-up rules, recording, the parsers, the saved
// record and the debug reset.
#include "minigames/weekend/WeekendGoLevelModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Time.h"
#include "home/MainPopId.h"
#include "home/MainPopManager.h"
#include "level/DrawingWordsState.h"
#include "platform/AnalyticsBridge.h"
#include "platform/SDKManager.h"
#include "engine/app/Screen.h"
#include "engine/json/Json.h"
#include <filesystem>
#include <fstream>
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

// Whole seconds, as the model's period times are. The tests place the clock by offsets from it,
// but the golden text of the saved record spells out the resulting numbers (1700000010 and so on),
// so changing this value means changing that text too.
constexpr int64_t kBegin = 1700000000;
using Section = WeekendGoLevelSection;

// Works on the one model held by ObjectManager, so what a test writes stays in place for its later
// steps. SetUp puts the clock on the first second of the period and marks the assets as loaded; a
// test moves either one when it needs to.
class WeekendGoLevelModelTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    SetNow(kBegin);
    // With loading incomplete the model reports section 0 at any time, so the section checks
    // depend on this.
    Loaded(true);
  }
  // Takes seconds and scales them for the clock, which is set in milliseconds.
  static void SetNow(int64_t seconds) { engine::Clock::SetNowMillis(seconds * 1000, false); }
  static void Loaded(bool complete) {
    StaticDataManager::GetInstance().needCheck = false;
    StaticDataManager::GetInstance().isLoadFinish = complete;
  }
  static WeekendGoLevelModel& Model() { return *ObjectManager::GetInstance().weekendGoLevelModel; }
  // A reference into the live model: assigning through it changes the model's state at once, but
  // nothing reaches the saved text until the model saves.
  static WeekendGoLevelVO& Record() { return Model().userWeekendGoLevelVO; }
  // Holds a period beginning at kBegin with these parameters and builds its sections.
  static void Hold(nlohmann::ordered_json parameters) {
    WeekendGoLevelModel& m = Model();
    // The id, begin time and parameters have to be in place before InitNewActivityData, because
    // the sections and goals are built from them.
    m.InitData();
    m.activityDataVo.activitySoleId = "w1";
    m.activityDataVo.beginTime = kBegin;
    m.activityDataVo.parameters = std::make_shared<const nlohmann::ordered_json>(std::move(parameters));
    m.InitNewActivityData();
  }
  // Cast to a number so that cases can list plain sections: 0 for none, 1 for the warm-up, 2 and 3
  // for the sections in which levels count.
  static int32_t Running() { return static_cast<int32_t>(Model().GetCurActivitySection()); }
  // A pop-up that is not due comes back with the id None.
  static bool Due(MainPopId id) {
    return MainPopManager::Instance().CheckPopIdValue(id, MainPopType::DEFALUT).popId != MainPopId::None;
  }
  // A missing item and an empty text both read as "", so comparing with "" tells that nothing has
  // been saved since the item was removed.
  static std::string Saved() { return Model().GetItem(Model().userWeekendGolevelKey).value_or(""); }
};

// The lengths add up from the begin time: 100, then 100 + 200 = 300, then 300 + 300 = 600. A
// boundary second belongs to the section it starts, so 99 is still section 1 and 100 is section 2,
// while the end itself (600) is already outside.
TEST_F(WeekendGoLevelModelTest, SectionsRunFromThePeriodsBeginEachStartInItsOwnSection) {
  Hold({{"duration", "100;200;300"}});
  EXPECT_EQ(Record().activityTime_start_S2, kBegin + 100);
  EXPECT_EQ(Record().activityTime_start_S3, kBegin + 300);
  EXPECT_EQ(Record().activityTime_end, kBegin + 600);
  const struct {
    int64_t at;
    int32_t section;
  } cases[] = {{-1, 0}, {0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {599, 3}, {600, 0}, {100000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    SetNow(kBegin + c.at);
    EXPECT_EQ(Running(), c.section);
    Loaded(false);
    EXPECT_EQ(Running(), 0) << "no section while the downloadable assets are incomplete";
    // Restored before the next case, whose first check needs the assets loaded.
    Loaded(true);
  }
}

TEST_F(WeekendGoLevelModelTest, ConfigurationDefaultsOverridesAndMalformedTexts) {
  // Has to exist before Hold, since the malformed entries are reported while the sections are
  // built and are counted at the end of this part.
  ExpectErrors quiet;
  // Rewards are "id;num" joined by '|', and a goal is a level count, a ',' and its rewards. "12"
  // has no ',' and so becomes one level without rewards, not twelve. In "3,2002;1|2003" the second
  // reward lacks its number and is dropped, which leaves three levels and one reward. Keys not
  // given here fall back to their defaults.
  Hold({{"stageParam1", "1004;5|broken|7;x"}, {"stageParam2_2", "12"}, {"stageParam3_1", "3,2002;1|2003"}});
  const WeekendGoLevelVO& r = Record();
  EXPECT_EQ(r.activityTime_end - r.activityTime_start_S1, 3 * 86400) << "the default lengths";
  // ASSERT rather than EXPECT, because the lines below index into the list and must not run if it
  // is shorter.
  ASSERT_EQ(r.preHotRewardList.size(), 2u) << "an entry without two fields is left out";
  EXPECT_EQ(r.preHotRewardList[0].id, 1004);
  EXPECT_EQ(r.preHotRewardList[0].num, 5);
  EXPECT_EQ(r.preHotRewardList[1].id, 7);
  EXPECT_EQ(r.preHotRewardList[1].num, 0) << "a malformed number reads 0";
  ASSERT_EQ(r.FristSectionConfigList.size(), 3u);
  ASSERT_EQ(r.SecondSectionConfigList.size(), 3u);
  EXPECT_EQ(r.FristSectionConfigList[0].stage, 2) << "default goal 2_1";
  EXPECT_EQ(r.FristSectionConfigList[1].stage, 1) << "a goal without ',' is one level";
  EXPECT_TRUE(r.FristSectionConfigList[1].rewardList.empty());
  EXPECT_EQ(r.FristSectionConfigList[2].stage, 10);
  EXPECT_EQ(r.SecondSectionConfigList[0].stage, 3);
  ASSERT_EQ(r.SecondSectionConfigList[0].rewardList.size(), 1u);
  EXPECT_EQ(r.SecondSectionConfigList[2].rewardList[1].id, 2004) << "the default keeps its item; the view substitutes";
  EXPECT_GE(quiet.Count(), 2);

  // Missing lengths make their sections empty; a period without parameters changes nothing.
  Hold({{"duration", "50"}});
  // Only the first length is given, so sections 2 and 3 both start and end at +50 and the period
  // is over there.
  EXPECT_EQ(Record().activityTime_start_S2, kBegin + 50);
  EXPECT_EQ(Record().activityTime_end, kBegin + 50);
  // 3000000000 is above the 32-bit signed maximum of 2147483647, so a narrower type anywhere in
  // the sum would show up here.
  Hold({{"duration", "3000000000;1;1"}});  // lengths are 64-bit seconds
  EXPECT_EQ(Record().activityTime_start_S2, kBegin + int64_t{3000000000});
  EXPECT_EQ(Record().activityTime_end, kBegin + int64_t{3000000002});
  // A copy, not a reference: Record() is the live object, and comparing it with itself would prove
  // nothing.
  const WeekendGoLevelVO before = Record();
  Model().activityDataVo.parameters = nullptr;
  Model().InitNewActivityData();
  EXPECT_EQ(Record().ToJson(), before.ToJson());
}

// The counts run on from row to row, so the order of the rows matters. The win at 50 falls in the
// warm-up and the one at 350 after the end, and neither counts. At 150 a Challenge win leaves the
// count at 1, while the Halloween win at 160 raises it to 2. The win at 250 goes to the second
// counter and leaves the first alone.
TEST_F(WeekendGoLevelModelTest, WonLevelsCountOnlyInSectionsTwoAndThreeThroughTheLevelFlow) {
  Hold({{"duration", "100;100;100"}});
  struct Case {
    int64_t at;
    GameCSVType line;
    int32_t first, second;
  };
  const Case cases[] = {{50, GameCSVType::MainLine, 0, 0},   {150, GameCSVType::MainLine, 1, 0},
                        {150, GameCSVType::Challenge, 1, 0}, {160, GameCSVType::Halloween, 2, 0},
                        {250, GameCSVType::MainLine, 2, 1},  {350, GameCSVType::MainLine, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    SetNow(kBegin + c.at);
    // Set before the state runs, as the line being played decides whether the win counts.
    GameViewLogicData::Instance().m_gameCsvType = c.line;
    DrawingWordsState(nullptr).ChangeUserData();
    EXPECT_EQ(Record().FristSectionPassStage, c.first);
    EXPECT_EQ(Record().SecondSectionPassStage, c.second);
  }
  // The two fields are neighbours in the saved text, so one search checks both counts. It also
  // shows that the win after the end did not disturb the saved record.
  EXPECT_NE(Saved().find("\"FristSectionPassStage\":2,\"SecondSectionPassStage\":1"), std::string::npos) << Saved();
}

// The result is an index into the goal list, or -1, and claims hold the same indexes. With stages
// {10, 2, 5} and 5 levels passed, the goal of 10 is out of reach and skipped, so the answer is 1;
// once 1 is claimed it is 2. An unreached goal therefore does not end the search, and a repeated
// claim does not hide the next goal.
TEST_F(WeekendGoLevelModelTest, TheFirstClaimableGoalFollowsListOrderAndClaims) {
  struct Case {
    const char* name;
    std::vector<int32_t> stages;
    int32_t passed;
    std::vector<int32_t> claims;
    int32_t expected;
  };
  const Case cases[] = {
      {"in order, nothing claimed", {2, 5, 10}, 6, {}, 0},
      {"in order, first claimed", {2, 5, 10}, 6, {0}, 1},
      {"in order, both reached claimed", {2, 5, 10}, 6, {0, 1}, -1},
      {"out of order", {10, 2, 5}, 5, {}, 1},
      {"out of order, one claimed", {10, 2, 5}, 5, {1}, 2},
      {"out of order, last out of reach", {10, 2, 5}, 5, {1, 2}, -1},
      {"claimed twice", {2, 5, 10}, 10, {0, 0}, 1},
      {"nothing reached", {2, 5, 10}, 1, {}, -1},
  };
  Hold({{"duration", "100;100;100"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int32_t section : {2, 3}) {
      // Both lists are emptied and only the tested one is refilled, so looking at the wrong
      // section's goals would find none.
      Record().FristSectionConfigList.clear();
      Record().SecondSectionConfigList.clear();
      auto& goals = section == 2 ? Record().FristSectionConfigList : Record().SecondSectionConfigList;
      for (int32_t stage : c.stages) {
        goals.emplace_back();
        goals.back().stage = stage;
      }
      *Model().SectionPassStage(section) = c.passed;
      *Model().SectionClaims(section) = c.claims;
      EXPECT_EQ(Model().GetUnClaimSectionReward(section), c.expected) << "section " << section;
      *Model().SectionPassStage(section) = 0;
      // Progress and claims go back to nothing, so the next pass starts clean for either section.
      Model().SectionClaims(section)->clear();
    }
  }
  // The second list still holds goals from the last case, yet sections without goals of their own
  // answer -1.
  for (int32_t section : {0, 1, 4}) EXPECT_EQ(Model().GetUnClaimSectionReward(section), -1);
}

// During the warm-up its pop-up depends only on having been shown; afterwards it stays due until
// it has been both shown and handed out. In the rows where it is due, the main pop-up is not. The
// main one comes up if the view was not opened yet, the section was not shown, or a goal waits: 2
// levels passed reach the default first goal of 2. Three entries in the claim list stop it, even
// when one is a repeat.
TEST_F(WeekendGoLevelModelTest, HomePopUpsFollowTheWarmUpFlagsTheOpenedViewAndFullClaimLists) {
  Hold({{"duration", "100;100;100"}});
  struct Case {
    const char* name;
    int64_t at;
    bool shown, handedOut, viewOpened, sectionShown;
    std::vector<int32_t> claims;
    int32_t passed;
    bool preHot, main;
  };
  const Case cases[] = {
      {"before the event", -5, false, false, false, false, {}, 0, false, false},
      {"warm-up, not shown", 50, false, false, false, false, {}, 0, true, false},
      {"warm-up, shown", 50, true, false, false, false, {}, 0, false, false},
      {"section 2, warm-up shown but not handed out", 150, true, false, false, false, {}, 0, true, false},
      {"section 2, handed out, first start", 150, true, true, false, true, {}, 0, false, true},
      {"section 2, view opened and section shown", 150, true, true, true, true, {}, 0, false, false},
      {"section 2, view opened, section not shown", 150, true, true, true, false, {}, 0, false, true},
      {"section 2, a goal waits", 150, true, true, true, true, {}, 2, false, true},
      {"section 2, three claims (one twice)", 150, true, true, false, false, {0, 0, 1}, 10, false, false},
      {"section 3, handed out only now", 250, false, true, false, false, {}, 0, true, false},
      {"after the event", 300, false, false, false, false, {}, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetNow(kBegin + c.at);
    WeekendGoLevelVO& r = Record();
    r.AutoPopSection_1 = c.shown;
    r.AutoPopSection_1_Claim = c.handedOut;
    // Sections 2 and 3 get the same flags, claims and counts, so a row's meaning does not hang on
    // which of them its time falls in.
    r.AutoPopSection_2 = r.AutoPopSection_3 = c.sectionShown;
    // Kept on the model and not among the fields of the saved record, so it has to be set apart
    // from the others.
    Model().hasPopWeekendGolevelView = c.viewOpened;
    r.FristSectionClaimList = r.SecondSectionClaimList = c.claims;
    r.FristSectionPassStage = r.SecondSectionPassStage = c.passed;
    EXPECT_EQ(Due(MainPopId::WeekendGoLevel_preHot), c.preHot);
    EXPECT_EQ(Due(MainPopId::WeekendGoLevel), c.main);
  }
}

TEST_F(WeekendGoLevelModelTest, RecordingIgnoresSectionsItDoesNotHandleAndSavesOnlyChanges) {
  Hold({{"duration", "100;100;100"}});
  WeekendGoLevelModel& m = Model();
  // Removes whatever was saved before, so any text found below comes from the record calls
  // themselves.
  m.RemoveItem(m.userWeekendGolevelKey);
  for (int32_t section : {0, 4, -1}) {
    SCOPED_TRACE(section);
    m.RecordPopSectionView(section, true);
    m.RecordSectionSee(section, 7);
    m.RecordClaimRewardIndex(section, 1);
    EXPECT_FALSE(m.CanPopWeekendGoLevelSectionView(section));
  }
  EXPECT_EQ(Saved(), "") << "nothing saved";

  SetNow(kBegin + 10);
  EXPECT_TRUE(m.CanPopWeekendGoLevelSectionView(1));
  // The second argument tells whether the reward was handed out. False marks the warm-up as shown
  // only, which is enough while it runs but not after it.
  m.RecordPopSectionView(1, false);
  EXPECT_FALSE(m.CanPopWeekendGoLevelSectionView(1)) << "shown during the warm-up";
  SetNow(kBegin + 150);
  EXPECT_TRUE(m.CanPopWeekendGoLevelSectionView(1)) << "after the warm-up its reward is still due";
  m.RecordPopSectionView(1, true);
  EXPECT_FALSE(m.CanPopWeekendGoLevelSectionView(1));
  EXPECT_TRUE(Record().AutoPopSection_1_Claim);

  EXPECT_TRUE(m.CanPopWeekendGoLevelSectionView(2));
  m.RecordPopSectionView(2, false);
  // The clock is still in section 2: the flag to set follows the argument, not the running
  // section.
  m.RecordPopSectionView(3, false);
  EXPECT_FALSE(m.CanPopWeekendGoLevelSectionView(2));
  EXPECT_FALSE(m.CanPopWeekendGoLevelSectionView(3));
  m.RecordSectionSee(2, 4);
  m.RecordSectionSee(3, 6);
  m.RecordClaimRewardIndex(3, 1);
  m.RecordClaimRewardIndex(3, 1);
  EXPECT_EQ(Record().FristSectionSeeStage, 4);
  EXPECT_EQ(Record().SecondSectionSeeStage, 6);
  EXPECT_EQ(Record().SecondSectionClaimList, (std::vector<int32_t>{1, 1})) << "appended even when there";
  EXPECT_NE(Saved().find("\"SecondSectionClaimList\":[1,1]"), std::string::npos);

  // Section 2 was marked above, so this call changes nothing, and the item just removed must stay
  // missing.
  m.RemoveItem(m.userWeekendGolevelKey);
  m.RecordPopSectionView(2, false);
  EXPECT_EQ(Saved(), "") << "a flag already set is not saved again";
}

// The golden text fixes the save format: field names, their order and the odd spellings. Renaming
// or moving a field fails here, and records already saved under the old name would no longer
// match. The times follow from "10;20;30" as +10, +30 and +60, and goals without a parameter show
// their defaults.
TEST_F(WeekendGoLevelModelTest, TheSavedRecordHasItsFieldsInOrderAndReadsBack) {
  Hold({{"duration", "10;20;30"}, {"stageParam1", "1001;3"}, {"stageParam2_1", "2,1004;1"}});
  Record().FristSectionPassStage = 4;
  Record().FristSectionClaimList = {0};
  Record().AutoPopSection_1 = true;
  // The fields above were written directly into the record, which does not save by itself.
  Model().SaveUserPBData();
  const std::string golden =
      R"({"activityTime_start_S1":1700000000,"activityTime_start_S2":1700000010,"activityTime_start_S3":1700000030,)"
      R"("activityTime_end":1700000060,"preHotRewardList":[{"id":1001,"num":3,"startTime":0}],)"
      R"("FristSectionConfigList":[{"stage":2,"rewardList":[{"id":1004,"num":1,"startTime":0}]},)"
      R"({"stage":5,"rewardList":[{"id":1001,"num":1,"startTime":0},{"id":2000,"num":1,"startTime":0}]},)"
      R"({"stage":10,"rewardList":[{"id":1001,"num":1,"startTime":0},{"id":2001,"num":1,"startTime":0}]}],)"
      R"("SecondSectionConfigList":[{"stage":2,"rewardList":[{"id":1004,"num":1,"startTime":0},{"id":2002,"num":1,"startTime":0}]},)"
      R"({"stage":4,"rewardList":[{"id":1004,"num":1,"startTime":0},{"id":2003,"num":1,"startTime":0}]},)"
      R"({"stage":5,"rewardList":[{"id":1004,"num":1,"startTime":0},{"id":2004,"num":1,"startTime":0}]}],)"
      R"("FristSectionPassStage":4,"SecondSectionPassStage":0,"FristSectionClaimList":[0],"SecondSectionClaimList":[],)"
      R"("FristSectionSeeStage":0,"SecondSectionSeeStage":0,"AutoPopSection_1":true,"AutoPopSection_2":false,)"
      R"("AutoPopSection_3":false,"AutoPopSection_1_Claim":false})";
  EXPECT_EQ(Saved(), golden);

  // Emptied first, so the matching text afterwards can only come from what InitModel loaded.
  Record() = WeekendGoLevelVO();
  Model().InitModel();
  EXPECT_EQ(Record().ToJson(), golden) << "loading reads the same record";

  // Declared after the good load, so the count covers only the unreadable text.
  ExpectErrors quiet;
  Model().SaveItem(Model().userWeekendGolevelKey, std::string("not a record"));
  Model().InitModel();
  EXPECT_EQ(Record().ToJson(), WeekendGoLevelVO().ToJson()) << "an unreadable save starts a new record";
  EXPECT_GE(quiet.Count(), 1);
}

TEST_F(WeekendGoLevelModelTest, TheDebugResetKeepsTimesAndGoalsAndTheClearEmptiesTheRecord) {
  Hold({{"duration", "100;100;100"}});
  SetNow(kBegin + 150);
  WeekendGoLevelVO& r = Record();
  r.FristSectionPassStage = 6;
  r.SecondSectionPassStage = 2;
  r.FristSectionSeeStage = 5;
  r.FristSectionClaimList = {0, 1};
  r.AutoPopSection_1 = r.AutoPopSection_2 = r.AutoPopSection_1_Claim = true;
  Model().Debug_ClearWeekGoLevelData();
  // Starts with zero counts, empty claim lists and unset flags; only times, rewards and goals are
  // copied in, so any progress left by the reset makes the texts differ.
  WeekendGoLevelVO expected;
  expected.activityTime_start_S1 = r.activityTime_start_S1;
  expected.activityTime_start_S2 = r.activityTime_start_S2;
  expected.activityTime_start_S3 = r.activityTime_start_S3;
  expected.activityTime_end = r.activityTime_end;
  expected.preHotRewardList = r.preHotRewardList;
  expected.FristSectionConfigList = r.FristSectionConfigList;
  expected.SecondSectionConfigList = r.SecondSectionConfigList;
  EXPECT_EQ(Saved(), expected.ToJson());
  // The expected times were read from the record after the reset, so this check is what shows that
  // they survived: with the times lost, no section would run at +150.
  EXPECT_EQ(Running(), 2) << "the icon stays";

  Model().ClearOldActivityData();
  EXPECT_EQ(Saved(), WeekendGoLevelVO().ToJson());
  EXPECT_EQ(Running(), 0) << "a cleared period runs no section";
}

TEST_F(WeekendGoLevelModelTest, ThePeriodsStartAndEndAreReportedInOrderWithTheLevelsWon) {
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  SDKManager::Instance().InitSDK();
  std::error_code ec;
  // Lines from an earlier run would be read as events of this one. The error code form does not
  // throw if the removal fails.
  std::filesystem::remove(AnalyticsBridge::FilePath(), ec);
  Hold({{"duration", "100;100;100"}});
  Model().ActivityStartAnalytic_cycle();
  Record().FristSectionPassStage = 3;
  Record().SecondSectionPassStage = 2;
  Model().ClearOldActivityData();  // a period is held: the end is reported before the record goes
  std::vector<std::string> params;
  std::ifstream in(AnalyticsBridge::FilePath());
  for (std::string line; std::getline(in, line);) {
    engine::json::Value v;
    // Each line is parsed by itself; lines that are not JSON and events with another name are
    // skipped.
    if (engine::json::TryParse(line, v) && v.value("event", "") == "g_weekendActivity") {
      engine::json::Value p = v["params"];
      // Keeps only the event's own parameters, so common ones added to the event do not affect the
      // comparison. The loop has no step of its own because erase already returns the next
      // position.
      for (auto it = p.begin(); it != p.end();)
        it = it.key().rfind("weekendActivity", 0) == 0 ? std::next(it) : p.erase(it);
      params.push_back(p.dump());
    }
  }
  // Comparing whole lists checks the number and order of the events as well: one start, then one
  // end. The schedule of 5 is the sum of both sections' wins, 3 + 2.
  EXPECT_EQ(params, (std::vector<std::string>{
                        R"({"weekendActivity_start":1,"weekendActivity_start_coin_num":0,"weekendActivity_start_diamonds_num":0})",
                        R"({"weekendActivity_end":1,"weekendActivity_end_coin_num":0,"weekendActivity_end_diamonds_num":0,)"
                        R"("weekendActivity_end_schedule":5})"}));
}

}  // namespace
}  // namespace yelvo::test
