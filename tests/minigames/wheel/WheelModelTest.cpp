// The lucky wheel's model: the daily wheel's slots, day, open rule, draw, cache and pop-up day, and the
// in-level wheel's conditions, slots, counts and percent draw. A fake clock and injected draws throughout.
#include "minigames/wheel/WheelModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "activities/ActivityManager.h"
#include "activities/ActivityModel.h"
#include "core/ConditionCtrl.h"
#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/UserTagModel.h"
#include "player/PlayerTest.h"
#include "skins/CosplayDataModel.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Drives WheelModel without any screen and reads back its public fields and the JSON it saves.
// Load prepares the tables and a player record; a test then puts a period on the model with Hold,
// feeds one through ActivityManager, or fills the slot and weight lists by hand. Random numbers
// come from draws_, so a test queues its raw value before the call that draws. PlayerPrefs and the
// clock are shared by the models of one test, which is how a second WheelModel plays the part of a
// game restart.
class WheelModelTest : public PlayerTest {
 protected:
  // One day in milliseconds (24 * 3600 * 1000), the unit of wheelTimeStamp; the period's own times
  // are in seconds.
  static constexpr int64_t kDayMs = 86400000;

  void SetUp() override {
    PlayerTest::SetUp();
    // An empty queue answers 0, so a draw that a test did not queue a number for still comes out
    // the same on every run.
    engine::Random::Inject([this] { return draws_.empty() ? 0u : Next(); });
  }
  void TearDown() override {
    // The index is static, so a value left by one test would still force the slot in the next; -1
    // leaves the choice to the weights.
    WheelModel::DebugWheelIndex = -1;
    PlayerTest::TearDown();
  }
  // Takes the oldest queued number and removes it. front() on an empty vector is undefined, so the
  // lambda in SetUp checks for that before calling here.
  uint32_t Next() {
    const uint32_t r = draws_.front();
    draws_.erase(draws_.begin());
    return r;
  }
  // Loads the tables (condition 12: a main-line level reached) and the given constants; the player has a
  // main-line record.
  void Load(const std::vector<std::pair<std::string, std::string>>& constants = {}) {
    // The order counts: table and constants are written before LoadTables, and ConditionCtrl
    // starts only once the tables are loaded.
    Write("Config/Condition.json",
          R"({"conditionList":[{"Id":12,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":4,"Param":1}]}]})");
    Constants(constants);
    LoadTables();
    ConditionCtrl::Init();
    Progress().InitGameVO();
  }
  // A playing period of the daily wheel with these parameters.
  static void Hold(WheelModel& wheel, Json params, const std::string& id = "9001") {
    // Fills the period's fields directly, with no server list involved. It began a minute ago,
    // ends in three days and is shown until the fourth, so a test can move endTime into the past
    // and still have a shown period. The model sets nothing up from it until InitNewActivityData
    // runs.
    wheel.activityDataVo.activitySoleId = id;
    wheel.activityDataVo.beginTime = kNowSeconds - 60;
    wheel.activityDataVo.endTime = kNowSeconds + 86400 * 3;
    wheel.activityDataVo.showTime = kNowSeconds + 86400 * 4;
    wheel.activityDataVo.countdown = 86400 * 3;
    wheel.activityDataVo.showCountDown = 86400;
    wheel.activityDataVo.parameters = std::make_shared<const Json>(std::move(params));
  }
  // Two sets of four slots, with "|" between entries and ";" inside one. "Rate" has two groups,
  // which makes two spins a day, and "Price" has one entry for each: the first costs 0, the second
  // 50 of item 1001.
  static Json TwoSets() {
    return {{"RewardObtain1", "1;1001;100|1;1004;5|2;301;7|1;2002;1"},
            {"Price", "1001;0|1001;50"},
            {"RewardObtain2", "1;1001;10|1;1001;20|1;1001;30|1;1001;40"},
            {"Rate", "10;10;0;80|5;5;5;85"}};
  }
  // Puts a fresh tag record on the shared userTagModel, so the tag holds for every model built
  // later in the test until Tag is called again.
  static void Tag(const std::string& tag) {
    auto vo = std::make_shared<UserTagVO>();
    vo->switchTag = tag;
    Models().userTagModel->userTagVO = vo;
  }
  std::vector<uint32_t> draws_;
};

TEST_F(WheelModelTest, SlotTextsParseInBothFormsAndBrokenOnesReadAsZeros) {
  struct Case {
    const char* text;
    bool parsed;
    // Field order is reward_Type, reward_id, reward_num, gameItemType, weight, ad_reward_rate.
    // Three numbers read as type;id;count. Five read as weight;type;id;count;advert rate and leave
    // reward_Type at None: "50;1;2002;1;2" is item 2002, count 1, weight 50, rate 2.
    AMoreRewardData expect;
    int errors;
  } cases[] = {
      {"1;1001;100", true, {EMoreRewardType::Item, 1001, 100, 0, 0, 0}, 0},
      {"2;301;7", true, {EMoreRewardType::CosPlay, 301, 7, 0, 0, 0}, 0},
      {"30;2;501;0;0", true, {EMoreRewardType::None, 501, 0, 2, 30, 0}, 0},
      {"50;1;2002;1;2", true, {EMoreRewardType::None, 2002, 1, 1, 50, 2}, 0},
      {"1;1001", true, {}, 1},
      {"1;1001;5;6", true, {}, 1},
      {"1;x;5", true, {EMoreRewardType::Item, 0, 5, 0, 0, 0}, 1},
      {"12", false, {}, 0},
      {"", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Capturing starts before the slot is built, so an error counts whether it comes from the
    // constructor or from the first read.
    LogCapture log(engine::LogType::Error);
    const WheelVO slot(c.text);
    const auto& r = slot.getRewardData();
    // A text with separators but a wrong number of parts still gives a reward, all zeros, plus one
    // error. A text without any ";" gives no reward and no error. A part that is not a number
    // turns to 0 alone: "1;x;5" keeps its type and its count of 5.
    ASSERT_EQ(r.has_value(), c.parsed);
    EXPECT_EQ(static_cast<int>(log.lines.size()), c.errors);
    if (std::string(c.text) == "1;1001") { EXPECT_TRUE(log.Has("Wheel Config Error:1;1001")); }
    if (!r) continue;
    EXPECT_EQ(r->reward_Type, c.expect.reward_Type);
    EXPECT_EQ(r->reward_id, c.expect.reward_id);
    EXPECT_EQ(r->reward_num, c.expect.reward_num);
    EXPECT_EQ(r->gameItemType, c.expect.gameItemType);
    EXPECT_EQ(r->weight, c.expect.weight);
    EXPECT_EQ(r->ad_reward_rate, c.expect.ad_reward_rate);
    // A second read must return the kept result: parsing a broken text again would add another
    // error line.
    slot.getRewardData();
    EXPECT_EQ(static_cast<int>(log.lines.size()), c.errors) << "parsed once";
  }
  // Both forms must answer the kind questions, although the short one holds the kind in
  // reward_Type and the long one in gameItemType.
  EXPECT_TRUE(WheelVO("2;301;7").IsSkin());
  EXPECT_TRUE(WheelVO("10;3;301;7;0").IsSkin());
  EXPECT_TRUE(WheelVO("10;2;501;0;0").IsShopItem());
  EXPECT_TRUE(WheelVO("10;1;1001;5;0").IsItem());
  EXPECT_FALSE(WheelVO("12").IsItem());
}

TEST_F(WheelModelTest, ThePeriodGivesSetsPricesAndSpinsAndTheDayDrawsASet) {
  Load();
  WheelModel wheel;
  wheel.InitData();
  Hold(wheel, TwoSets());
  // Queued before InitNewActivityData because the day's set is drawn inside that call.
  draws_ = {1};  // the set draw: set 1
  wheel.InitNewActivityData();
  ASSERT_EQ(wheel.allRewardList.size(), 2u);
  EXPECT_EQ(wheel.allRewardList[0][2].RewardObtain, "2;301;7");
  EXPECT_EQ(wheel.getMaxSpinNum(), 2);
  EXPECT_EQ(wheel.wheelDataVo.rewardListIndex, 1);
  EXPECT_EQ(wheel.getWheelVOList()[0].RewardObtain, "1;1001;10");
  EXPECT_EQ(wheel.wheelDataVo.wheelTimeStamp, kNowSeconds * 1000);
  const Json saved = Json::parse(engine::PlayerPrefs::GetString("WHEEL_DATA_KEY"));
  // ordered_json keeps the keys in the order they were saved, so this comparison pins the order of
  // the fields as well as their values. An empty cache is written as null.
  EXPECT_EQ(saved.dump(), R"({"intradayWheelCount":0,"wheelTimeStamp":1700000000000,"rewardListIndex":1,)"
                          R"("cacheRewardItem":null,"autoPopDayID":""})");

  // Spin 1 free with the first weights, spin 2 for 50 coins with the second; then closed for the day.
  EXPECT_TRUE(wheel.judgeWheelIsOpen());
  // The number of spins already used picks the entry: with 0 used it is price 0 and the first
  // weights, with 1 used it is price 50 and the second weights.
  EXPECT_EQ(wheel.getPriceItemVO().num, 0);
  EXPECT_EQ(wheel.getWheelRateList(), (std::vector<int32_t>{10, 10, 0, 80}));
  EXPECT_TRUE(wheel.changeCurSpinNum());
  EXPECT_EQ(wheel.getPriceItemVO().num, 50);
  EXPECT_EQ(wheel.getWheelRateList(), (std::vector<int32_t>{5, 5, 5, 85}));
  EXPECT_TRUE(wheel.changeCurSpinNum());
  // A third spin is refused and must leave the count at 2, not push it past the maximum.
  EXPECT_FALSE(wheel.changeCurSpinNum());
  EXPECT_EQ(wheel.getCurSpinNum(), 2);
  EXPECT_FALSE(wheel.judgeWheelIsOpen());
  EXPECT_EQ(wheel.getWheelRateList(), (std::vector<int32_t>{5, 5, 5, 85})) << "the last spin's entries keep answering";
  EXPECT_EQ(wheel.getPriceItemVO().num, 50);

  // Without "Rate" there is no spin and no opening; a missing price entry is free.
  WheelModel bare;
  bare.InitData();
  Hold(bare, {{"RewardObtain", "1;1001;5"}, {"Price", "1001;20"}});
  bare.InitNewActivityData();
  EXPECT_EQ(bare.getMaxSpinNum(), 0);
  EXPECT_FALSE(bare.judgeWheelIsOpen());
  WheelModel shortPrices;
  shortPrices.InitData();
  // Two weight groups give two spins, but there is only one price. After one spin the entry wanted
  // is number 1, past the end of the price list, so the result is 0 and not the 20 of the first
  // entry.
  Hold(shortPrices, {{"RewardObtain", "1;1001;5"}, {"Price", "1001;20"}, {"Rate", "1|1"}});
  shortPrices.InitNewActivityData();
  shortPrices.changeCurSpinNum();
  EXPECT_EQ(shortPrices.getPriceItemVO().num, 0);
  {
    LogCapture log(engine::LogType::Error);
    WheelModel malformed;
    malformed.InitData();
    // The unreadable weight becomes 0 with one error line, and the 4 before it is kept.
    Hold(malformed, {{"RewardObtain", "1;1001;5"}, {"Rate", "4;x"}});
    malformed.InitNewActivityData();
    EXPECT_EQ(malformed.getWheelRateList(), (std::vector<int32_t>{4, 0}));
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

TEST_F(WheelModelTest, TheOpenRuleNeedsSpinsTheConditionAndAPlayingPeriod) {
  Load();
  struct Case {
    const char* what;
    bool onMainLine;
    // Only endTime moves; showTime stays four days ahead. With -10 the period has ended but is
    // still shown, and the wheel stays open.
    int64_t endOffset;  // period end from now
    bool open;
  } cases[] = {
      {"playing, level reached", true, 3600, true},
      {"condition 12 not met", false, 3600, false},
      {"showing after its end", true, -10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The player's record is shared by all the cases, so each one sets it again. Without a record
    // condition 12 fails, which must close the wheel even in a running period with spins left.
    if (c.onMainLine) Progress().InitGameVO();
    else Progress().gameDataVO.reset();
    WheelModel wheel;
    wheel.InitData();
    Hold(wheel, TwoSets());
    wheel.activityDataVo.endTime = kNowSeconds + c.endOffset;
    wheel.InitNewActivityData();
    EXPECT_EQ(wheel.judgeWheelIsOpen(), c.open);
  }
}

TEST_F(WheelModelTest, TheDayRestartsOnlyAfterAnEarlierDayWithAPeriod) {
  Load();
  struct Case {
    const char* what;
    // Only a stamp from an earlier day restarts the count. A stamp from tomorrow does not, so
    // setting the clock back gives no spins back; a stamp of 0 counts as an earlier day.
    int64_t stamp;
    bool period;
    bool reset;
  } cases[] = {
      {"yesterday", kNowSeconds * 1000 - kDayMs, true, true},
      {"a new record", 0, true, true},
      {"today", kNowSeconds * 1000 - 1000, true, false},
      {"tomorrow (clock set back)", kNowSeconds * 1000 + kDayMs, true, false},
      {"yesterday without a period", kNowSeconds * 1000 - kDayMs, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WheelModel wheel;
    wheel.InitData();
    if (c.period) Hold(wheel, TwoSets());
    // Two empty sets are enough here: the set draw needs only their number. The index starts at 0
    // and the queued draw gives 1, so a changed index shows that the set was drawn again.
    wheel.allRewardList.resize(2);
    wheel.wheelDataVo.wheelTimeStamp = c.stamp;
    wheel.wheelDataVo.intradayWheelCount = 2;
    wheel.wheelDataVo.rewardListIndex = 0;
    draws_ = {1};
    EXPECT_EQ(wheel.judgeNewDay(), c.reset);
    EXPECT_EQ(wheel.getCurSpinNum(), c.reset ? 0 : 2);
    EXPECT_EQ(wheel.wheelDataVo.rewardListIndex, c.reset ? 1 : 0);
    EXPECT_EQ(wheel.wheelDataVo.wheelTimeStamp, c.reset ? kNowSeconds * 1000 : c.stamp);
  }
}

TEST_F(WheelModelTest, TheDrawWalksRunningTotalsWithItsOneDrawOverride) {
  Load();
  WheelModel wheel;
  wheel.InitData();
  // One spin a day and eight equal slots are set by hand, so the weights of each case are the only
  // thing that decides the result.
  wheel.maxWheelNumEveryDay = 1;
  wheel.wheelItemVOList.assign(8, WheelVO("1;1001;10"));
  struct Case {
    const char* what;
    std::vector<int32_t> weights;
    // The override is a slot counted from 1 and its new weight. {3, 50} makes the third weight 50:
    // the running totals are 1, 2, 52 and so on, so r = 2 lands on index 2. {9, 50} points past
    // the eight slots and changes nothing, so r = 2 passes the totals 1, 2, 2 and lands on index
    // 3.
    std::vector<int32_t> override;
    // The slot drawn is the first whose running total is greater than r. For {0, 10, 0, 80} the
    // totals are 0, 10, 10, 90: r = 9 gives slot 1 and r = 10 gives slot 3. Weights past the
    // eighth do not enter the sum, so raw 8 on eight ones is 8 % 8 = 0, slot 0. A sum of 0 also
    // gives slot 0.
    uint32_t raw;  // r = raw % sum
    int32_t slot;
  } cases[] = {
      {"first weight 0, r 0", {0, 10, 0, 80}, {}, 0, 1},
      {"r at the end of the second", {0, 10, 0, 80}, {}, 9, 1},
      {"r just past it", {0, 10, 0, 80}, {}, 10, 3},
      {"all weights 0", {0, 0, 0}, {}, 0, 0},
      {"no weights", {}, {}, 0, 0},
      {"override of slot 3", {1, 1, 0, 1, 1, 1, 1, 1}, {3, 50}, 2, 2},
      {"override of slot 9 on 8 weights", {1, 1, 0, 1, 1, 1, 1, 1}, {9, 50}, 2, 3},
      {"weights past the 8 slots weigh nothing", {1, 1, 1, 1, 1, 1, 1, 1, 100}, {}, 8, 0},
      {"only weights past the slots", {0, 0, 0, 0, 0, 0, 0, 0, 50, 50}, {}, 60, 0},
      {"an override past the slots", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {9, 50}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wheel.allRateList = {c.weights};
    wheel.RateTest = c.override;
    draws_ = {c.raw};
    EXPECT_EQ(wheel.randomWheelItemVO(), c.slot);
    EXPECT_TRUE(wheel.RateTest.empty()) << "one draw only";
  }
  // The override is gone after its draw: r 2 of sum 7 lands on slot 3 again.
  wheel.allRateList = {{1, 1, 0, 1, 1, 1, 1, 1}};
  // Goes through the setter this time, where the cases above wrote RateTest directly.
  wheel.rateTest_(3, 50);
  draws_ = {2};
  EXPECT_EQ(wheel.randomWheelItemVO(), 2);
  draws_ = {2};
  EXPECT_EQ(wheel.randomWheelItemVO(), 3);
}

TEST_F(WheelModelTest, SkinSlotsThatCannotBeGrantedWeighNothingAndGrantsSaveTheSkin) {
  Load();
  CosplayDataModel& skins = *Models().cosplayDataModel;
  skins.SaveCosplaySlot(301, 1, true);  // building slot 301 unlocked with its first skin; 302 still locked
  WheelModel wheel;
  wheel.InitData();
  wheel.maxWheelNumEveryDay = 1;
  // In order: a skin that can be won, one already owned, one whose building slot is locked, and a
  // plain item. The usable weights are 10, 0, 0, 10, so raw 10 of a sum of 20 passes the first
  // three and falls on slot 3.
  wheel.wheelItemVOList = {WheelVO("2;301;7"), WheelVO("2;301;1"), WheelVO("2;302;7"), WheelVO("1;1001;5")};
  wheel.allRateList = {{10, 10, 10, 10}};
  draws_ = {0};
  EXPECT_EQ(wheel.randomWheelItemVO(), 0) << "a new skin of an unlocked slot is drawn";
  draws_ = {10};
  EXPECT_EQ(wheel.randomWheelItemVO(), 3) << "the owned skin (1) and the locked slot's skin weigh 0";

  EXPECT_FALSE(WheelModel::GrantSkin(WheelVO("2;302;7"))) << "locked building slot";
  EXPECT_TRUE(skins.isCosplayLock(302, 7));
  // A grant in the five-number form must unlock the same skin that the three-number slot names, so
  // the next grant of "2;301;7" finds it owned.
  EXPECT_TRUE(WheelModel::GrantSkin(WheelVO("10;3;301;7;0")));
  EXPECT_FALSE(skins.isCosplayLock(301, 7));
  EXPECT_FALSE(WheelModel::GrantSkin(WheelVO("2;301;7"))) << "owned now";
  // With skin 7 owned as well, only the item's weight of 10 is left, and even a draw of 0 goes to
  // slot 3.
  draws_ = {0};
  EXPECT_EQ(wheel.randomWheelItemVO(), 3);

  // In the in-level wheel the weights of unusable skins drop out of the percent walk.
  wheel.gameWheelData = {WheelVO("60;3;301;7;0"), WheelVO("40;1;1001;5;0")};
  draws_ = {0};  // r = 1
  EXPECT_EQ(wheel.GetGameWheelIndex(), 1);
  LogCapture log(engine::LogType::Error);
  draws_ = {99};  // r = 100, past the 40 left
  EXPECT_EQ(wheel.GetGameWheelIndex(), 0);
  EXPECT_TRUE(log.Has("GetWheelIndex Error:100"));
}

TEST_F(WheelModelTest, TheCachedSlotAndThePopUpDayOutliveARestart) {
  Load();
  {
    WheelModel wheel;
    wheel.InitModel();
    Hold(wheel, TwoSets());
    wheel.InitNewActivityData();
    EXPECT_FALSE(wheel.TodayIsAutoPoped()) << "a new record never popped";
    wheel.saveLastGetWheelReward(WheelVO("1;1004;5"));
    wheel.SaveWheelViewAutoPopDayID();
    EXPECT_TRUE(wheel.TodayIsAutoPoped());
    EXPECT_TRUE(wheel.changeCurSpinNum());
  }
  WheelModel again;
  // Hold is not called on this model: its cache, spin count and slots must all come from what the
  // first one left behind.
  again.InitModel();
  ASSERT_TRUE(again.getLastWheelReward().has_value());
  EXPECT_EQ(again.getLastWheelReward()->RewardObtain, "1;1004;5");
  EXPECT_EQ(again.getCurSpinNum(), 1) << "the same day";
  EXPECT_EQ(again.getMaxSpinNum(), 2) << "set up again from the held period";
  EXPECT_TRUE(again.TodayIsAutoPoped());
  // Cleared before the third model starts, so that model also shows that the clearing itself was
  // saved.
  again.clearLastWheelReward();
  engine::Clock::SetNowMillis((kNowSeconds + 86400) * 1000, false);
  EXPECT_FALSE(again.TodayIsAutoPoped()) << "after midnight";
  WheelModel third;
  third.InitModel();
  EXPECT_FALSE(third.getLastWheelReward().has_value());
  EXPECT_EQ(third.getCurSpinNum(), 0) << "the next day restarts the count";

  // A saved set index past the sets uses set 0.
  engine::PlayerPrefs::SetString("WHEEL_DATA_KEY", R"({"intradayWheelCount":0,"wheelTimeStamp":)" +
                                                       std::to_string((kNowSeconds + 86400) * 1000) +
                                                       R"(,"rewardListIndex":7,"cacheRewardItem":null,"autoPopDayID":""})");
  LogCapture log(engine::LogType::Error);
  WheelModel past;
  past.InitModel();
  ASSERT_FALSE(past.getWheelVOList().empty());
  EXPECT_EQ(past.getWheelVOList()[0].RewardObtain, "1;1001;100");
  EXPECT_EQ(log.lines.size(), 1u);
}

// The spins used today stay used however often the server's list comes again (also with its times moved, as
// after a server restart) and over a game restart; only the next local day gives them back.
TEST_F(WheelModelTest, UsedSpinsStayUsedOverListRefreshesAndRestartsUntilTheNextDay) {
  Load();
  // Sends one activity record through UpdateListData. Only its begin time varies between calls;
  // the id stays 7005, so it remains the same period.
  const auto list = [](int64_t beginOffset) {
    Json record = {{"id", "7005"},      {"activityId", "1005"}, {"showTime", 0}, {"show", 0}, {"countdown", 1},
                   {"beginTime", kNowSeconds + beginOffset}, {"endTime", kNowSeconds + 518400},
                   {"type", 1},         {"stop", 0},            {"closed", 0},   {"parameters", TwoSets()},
                   {"labels", {"natural"}}};
    ActivityManager::Instance().model->UpdateListData(Json{{"7005", record}}.dump(), false);
  };
  {
    WheelModel wheel;
    wheel.InitModel();
    // No Hold in this test: the period reaches the model through the list alone.
    list(-600);
    ASSERT_EQ(wheel.getMaxSpinNum(), 2);
    ASSERT_TRUE(wheel.judgeWheelIsOpen());
    wheel.SaveWheelViewAutoPopDayID();
    ASSERT_TRUE(wheel.changeCurSpinNum());
    struct Case {
      const char* what;
      int64_t beginOffset;
    } refreshes[] = {{"the same list again", -600}, {"the list with moved times", -60}};
    for (const Case& c : refreshes) {
      SCOPED_TRACE(c.what);
      // Five minutes later but still the same day, so a refresh that took the new time for a new
      // day would show up as a count of 0.
      engine::Clock::SetNowMillis((kNowSeconds + 300) * 1000, false);
      list(c.beginOffset);
      EXPECT_EQ(wheel.getCurSpinNum(), 1);
      EXPECT_EQ(wheel.getPriceItemVO().num, 50) << "the paid spin is next, not the free one";
      EXPECT_EQ(wheel.getMaxSpinNum(), 2);
      EXPECT_TRUE(wheel.TodayIsAutoPoped());
    }
  }
  WheelModel again;
  again.InitModel();
  EXPECT_EQ(again.getCurSpinNum(), 1) << "after a restart";
  list(-600);
  EXPECT_EQ(again.getCurSpinNum(), 1) << "after a restart and the list";
  EXPECT_EQ(again.getMaxSpinNum(), 2);
  EXPECT_TRUE(again.TodayIsAutoPoped());
  ASSERT_TRUE(again.changeCurSpinNum());
  EXPECT_FALSE(again.judgeWheelIsOpen()) << "both spins used";
  list(-600);
  EXPECT_FALSE(again.judgeWheelIsOpen()) << "still closed after the list";

  engine::Clock::SetNowMillis((kNowSeconds + 86400) * 1000, false);
  // The running model has to notice the new day by itself here, since neither InitModel nor a new
  // list follows the change of the clock. The period ends six days after the start and is still
  // on.
  EXPECT_TRUE(again.judgeWheelIsOpen()) << "the next day";
  EXPECT_EQ(again.getCurSpinNum(), 0);
  EXPECT_EQ(again.getPriceItemVO().num, 0) << "the first spin of a day is free";
  EXPECT_FALSE(again.TodayIsAutoPoped());
}

TEST_F(WheelModelTest, GameWheelConditionsComeFromThePlayersTag) {
  struct Case {
    const char* what;
    // TurntableTag pairs each tag with the name of another constant, and that constant holds seven
    // numbers. In the first case the entry "bad" has no ";" and is passed over, and the first
    // "fish" pair wins over the second, so TTB is read and not TTC.
    std::vector<std::pair<std::string, std::string>> constants;
    const char* tag;
    std::string log;  // the error line, "" for none
    int32_t openLevel;
  } cases[] = {
      {"tagged pair", {{"TurntableTag", "natural;TTA|fish;TTB|bad|fish;TTC"}, {"TTA", "1;1;1;1;1;1;1"}, {"TTB", "5;2;3;60;100;3;20"}, {"TTC", "9;9;9;9;9;9;9"}}, "fish", "", 5},
      {"tag missing", {{"TurntableTag", "natural;TTA|fish;TTB"}, {"TTB", "5;2;3;60;100;3;20"}}, "whale", "Game Wheel userTag null:whale", 0},
      {"constant empty", {{"TurntableTag", "fish;TTB"}, {"TTB", ""}}, "fish", "Game Wheel conditionKey null:TTB", 0},
      {"six numbers", {{"TurntableTag", "fish;TTB"}, {"TTB", "5;2;3;60;100;3"}}, "fish", "Game Wheel Config Error:5;2;3;60;100;3", 0},
      {"no tag constant", {}, "fish", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.constants);
    Tag(c.tag);
    WheelModel wheel;
    LogCapture log(engine::LogType::Error);
    wheel.ParseGameWheelCondition();
    if (!c.log.empty()) { EXPECT_TRUE(log.Has(c.log)); }
    EXPECT_EQ(wheel.wheelCondition.OpenLevelId, c.openLevel);
    if (c.openLevel == 5) {
      const GameWheelCondition& w = wheel.wheelCondition;
      // The first of the seven numbers is OpenLevelId; the other six follow in this order.
      EXPECT_EQ(std::vector<int32_t>({w.LevelGetTimeLimit, w.DailyGetTimeLimit, w.CDTime, w.GoldLimit,
                                      w.ContinueErrorTime, w.IdleTime}),
                std::vector<int32_t>({2, 3, 60, 100, 3, 20}));
      // The opening level itself is included: 5 passes and 4 does not.
      EXPECT_TRUE(wheel.CheckWheelBasicCondition(5));
      EXPECT_FALSE(wheel.CheckWheelBasicCondition(4));
    } else {
      EXPECT_FALSE(wheel.CheckWheelBasicCondition(100)) << "no limits: never offered";
    }
  }
  // A failed parse keeps what an earlier one gave.
  Load({{"TurntableTag", "fish;TTB"}, {"TTB", "5;2;3;60;100;3;20"}});
  Tag("fish");
  WheelModel wheel;
  wheel.ParseGameWheelCondition();
  // The same model parses again, now with two numbers where seven are needed. The level must stay
  // 5, neither 7 from the broken text nor 0 from a cleared record.
  Load({{"TurntableTag", "fish;TTB"}, {"TTB", "7;7"}});
  ExpectErrors quiet;
  wheel.ParseGameWheelCondition();
  EXPECT_EQ(wheel.wheelCondition.OpenLevelId, 5);
}

TEST_F(WheelModelTest, GameWheelSlotsByTag) {
  Load({{"LocalTurntable", "50;1;2002;1;2|50;1;1001;0;5"}, {"LocalTurntable_Pay", "100;2;501;0;0"}});
  // The tags fish, dolphin and whale read LocalTurntable_Pay; natural and encourage read
  // LocalTurntable. The two lists differ in length and first slot, so a mix-up fails both checks.
  for (const auto& [tag, first, count] : std::vector<std::tuple<std::string, std::string, size_t>>{
           {"natural", "50;1;2002;1;2", 2}, {"fish", "100;2;501;0;0", 1}, {"dolphin", "100;2;501;0;0", 1},
           {"whale", "100;2;501;0;0", 1}, {"encourage", "50;1;2002;1;2", 2}}) {
    SCOPED_TRACE(tag);
    Tag(tag);
    WheelModel wheel;
    const auto& slots = wheel.LoadGameWheelItems();
    ASSERT_EQ(slots.size(), count);
    EXPECT_EQ(slots[0].RewardObtain, first);
    EXPECT_EQ(wheel.LoadGameWheelItems().size(), count) << "rebuilt, not appended";
  }
}

TEST_F(WheelModelTest, GameWheelCountsRollOverDaysYearsAndWonLevels) {
  Load();
  // Stamps in 2023: Nov 14 is day 318.
  struct Case {
    const char* what;
    std::string stored;
    // A new day restarts only the day count. From yesterday's 2 and 1 the start makes 0 and 1, and
    // the spin makes 1 and 2.
    int today, level;  // after a game start and one spin
  } cases[] = {
      {"same day", R"({"Date":318,"TodaySpinTime":2,"LevelSpinTime":1,"Year":2023})", 3, 2},
      {"a record without the year is this year's", R"({"Date":318,"TodaySpinTime":2,"LevelSpinTime":1})", 3, 2},
      {"yesterday", R"({"Date":317,"TodaySpinTime":2,"LevelSpinTime":1,"Year":2023})", 1, 2},
      {"the same date a year ago", R"({"Date":318,"TodaySpinTime":2,"LevelSpinTime":1,"Year":2022})", 1, 2},
      {"nothing saved", "", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::SetString(WheelModel::LevelWheelSaveKey, c.stored);
    WheelModel wheel;
    wheel.InitGameWheel();
    // Counts one spin on both counters and saves. The year is written even when the stored record
    // had none.
    wheel.SaveLevelWheelData();
    EXPECT_EQ(wheel.GetLevelWheelData().TodaySpinTime, c.today);
    EXPECT_EQ(wheel.GetLevelWheelData().LevelSpinTime, c.level);
    EXPECT_EQ(engine::PlayerPrefs::GetString(WheelModel::LevelWheelSaveKey),
              R"({"Date":318,"TodaySpinTime":)" + std::to_string(c.today) + R"(,"LevelSpinTime":)" +
                  std::to_string(c.level) + R"(,"Year":2023})");
  }
  // A start on a new day restarts the day count without counting a spin; a won level clears the level
  // count and the cool-down.
  engine::Clock::SetNowMillis((kNowSeconds + 86400) * 1000, false);
  // Starts from what the last case saved: day 318 with one spin on each counter.
  WheelModel wheel;
  wheel.InitGameWheel();
  EXPECT_EQ(wheel.GetLevelWheelData().TodaySpinTime, 0);
  EXPECT_EQ(wheel.GetLevelWheelData().Date, 319);
  EXPECT_EQ(wheel.GetLevelWheelData().LevelSpinTime, 1);
  // With the day count at 0 of 5, only the level limit of 1 can be what refuses the spin.
  wheel.wheelCondition.LevelGetTimeLimit = 1;
  wheel.wheelCondition.DailyGetTimeLimit = 5;
  EXPECT_FALSE(wheel.CheckWheelBasicCondition(1)) << "one spin per level";
  // Any value other than 0 would do; it only has to be seen going back to 0.
  wheel.LastShowGameWheelBtnTime = 77;
  wheel.GameWheelPassLevel();
  EXPECT_TRUE(wheel.CheckWheelBasicCondition(1));
  EXPECT_EQ(wheel.LastShowGameWheelBtnTime, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetString(WheelModel::LevelWheelSaveKey),
            R"({"Date":319,"TodaySpinTime":0,"LevelSpinTime":0,"Year":2023})");
}

TEST_F(WheelModelTest, ThePercentDrawAndTheDebugIndex) {
  Load();
  WheelModel wheel;
  wheel.gameWheelData = {WheelVO("50;1;1001;5;0"), WheelVO("30;1;1002;1;0"), WheelVO("20;1;2002;1;0")};
  struct Case {
    // A debug index inside the three slots wins over the draw: 2 is returned although raw 0 would
    // give slot 0. Indexes 3 and 9 are past the slots, so the draw decides as it does for -1.
    int debugIndex;
    // The slot is the first whose running total reaches r. With weights 50, 30, 20 the totals are
    // 50, 80, 100: raw 49 is r = 50, still slot 0, and raw 50 is r = 51, slot 1.
    uint32_t raw;  // r = 1 + raw % 100
    int32_t slot;
  } cases[] = {{-1, 0, 0}, {-1, 49, 0}, {-1, 50, 1}, {-1, 79, 1}, {-1, 80, 2}, {-1, 99, 2},
               {2, 0, 2},  {3, 0, 0},   {9, 99, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "debug " << c.debugIndex << " raw " << c.raw);
    WheelModel::DebugWheelIndex = c.debugIndex;
    draws_ = {c.raw};
    EXPECT_EQ(wheel.GetGameWheelIndex(), c.slot);
  }
  WheelModel::DebugWheelIndex = -1;
  wheel.gameWheelData = {WheelVO("50;1;1001;5;0"), WheelVO("0;1;1002;1;0"), WheelVO("30;1;2002;1;0")};
  LogCapture log(engine::LogType::Error);
  draws_ = {80};  // r = 81, past the 80 the weights give
  EXPECT_EQ(wheel.GetGameWheelIndex(), 0);
  EXPECT_TRUE(log.Has("GetWheelIndex Error:81"));
}

}  // namespace
}  // namespace yelvo::test
