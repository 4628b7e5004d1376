// The slot machine model on a fixed clock with controlled draws: its parameters, owned rewards taken out
// of play, the streak column, the draw of each grade (and a draw short of rewards), the free spin, the
// counters, chips and their completion, the red point and count-down, and its save across restarts.
#include "minigames/slotmachine/SlotMachineModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "activities/ActivityTest.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "minigames/slotmachine/SlotMachineProbVO.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotUtils.h"
#include "player/ItemDataModel.h"
#include "skins/CosplayDataModel.h"
#include "skins/RoleClothModel.h"
#include "support/WordGameModels.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;
using T = SlotMachineRewardType;
using L = SlotMachineRewardLevel;

// Builds one reward row. The default weight of 10 makes rewards equally likely, so a draw maps to
// a reward by tens: 0 to 10 the first, 11 to 20 the second, and so on.
SlotMachineRewardVO SlotReward(int32_t id, T type, int32_t itemId, int32_t num, int32_t weight = 10) {
  SlotMachineRewardVO r;
  r.id = id;
  r.type = type;
  r.itemId = itemId;
  r.num = num;
  r.weight = weight;
  return r;
}

// Every column of the row is `w`, except where `column` names one (0 .. 10 or 50) with its own value.
SlotMachineProbVO SlotProb(int32_t id, int32_t grade, int32_t type, int32_t rewardId, float w) {
  SlotMachineProbVO p;
  p.id = id;
  p.grade = grade;
  p.type = type;
  p.rewardId = rewardId;
  // Columns gives pointers to the row's own weight fields, so this fills each of them. Tests that
  // need a special column overwrite that field afterwards.
  for (float* c : p.Columns()) *c = w;
  return p;
}

// Rewards: 1 five coins, 2 two diamonds, 3 three coins, 4 skin 2 of slot 40, 5 cloth 3002 of character 89.
std::vector<SlotMachineRewardVO> SlotRewards() {
  return {SlotReward(1, T::Currency, 1001, 5), SlotReward(2, T::Currency, 1004, 2), SlotReward(3, T::Currency, 1001, 3),
          SlotReward(4, T::Cosplay, 40, 2), SlotReward(5, T::Character, 89, 3002)};
}

// Fixture for the model held by the registry. Start puts small tables in place, initialises the
// model and begins a period; Draws scripts the random numbers; the remaining helpers turn pointer
// lists into ids that can be compared. Loops call Fresh before Start so that one case does not see
// the state of the one before.
class SlotMachineModelTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    StartWordGameModels(kNow * 1000);
    engine::Clock::SetTimeZoneOffsetMinutes(0);
    // Several tests provoke errors on purpose. They are counted, not printed, and the count starts
    // from zero for each test.
    engine::Debug::SetConsoleEcho(false);
    engine::Debug::ResetCounts();
  }
  void TearDown() override {
    // Removes the scripted draws, which would otherwise go on answering in later tests; the echo
    // and time zone set by this fixture are put back as well.
    engine::Random::Inject({});
    engine::Debug::SetConsoleEcho(true);
    engine::Clock::SetTimeZoneOffsetMinutes(0);
    ActivityTest::TearDown();
  }
  static SlotMachineModel& M() { return *ObjectManager::GetInstance().slotMachineModel; }
  static StaticDataManager& Tables() { return StaticDataManager::GetInstance(); }
  // The draws answer `draws` in turn, then values that keep walking so that no draw can hang a test.
  static void Draws(std::vector<uint32_t> draws) {
    // The injected function outlives this call and may be copied. Shared pointers make its copies
    // use up one queue and one counter.
    auto queue = std::make_shared<std::vector<uint32_t>>(std::move(draws));
    auto after = std::make_shared<uint32_t>(0);
    engine::Random::Inject([queue, after] {
      // After the script ends the values are 7, 14, 21 and so on. A constant would let a draw that
      // repeats until it finds something new pick the same row for ever.
      if (queue->empty()) return (*after += 7);
      const uint32_t v = queue->front();
      queue->erase(queue->begin());
      return v;
    });
  }
  // The tables given, then the registry model started with a period "s1" playing from −10 to +1000 s.
  static SlotMachineModel& Start(std::vector<SlotMachineRewardVO> rewards, std::vector<SlotMachineProbVO> probs,
                                 const Json& params = Json::object()) {
    // The tables must be in place before InitModel and must not be replaced afterwards: the model
    // changes weights in these very rows, as the ownership test shows by reading them back from
    // the table.
    Tables().SlotMachineRewardMap.list = std::move(rewards);
    Tables().SlotMachineProbList.list = std::move(probs);
    SlotMachineModel& m = M();
    m.InitModel();
    Give(params, "s1");
    return m;
  }
  static void Give(const Json& params, const std::string& id) {
    // The record carries the id of the period. Sending a different id later starts a new period,
    // which empties cached parameters and the saved counters.
    Json r = Record(id, "1024", -10, 1000);
    r["parameters"] = params;
    Store().UpdateListData(List({r}), false);
  }
  static void SetCoins(int n) { ObjectManager::GetInstance().itemDataModel->itemMap[1001] = ItemVO(1001, n); }
  static std::vector<int32_t> Ids(const std::vector<SlotMachineRewardVO*>& list) {
    std::vector<int32_t> ids;
    for (const auto* r : list) ids.push_back(r->id);
    return ids;
  }
  static std::vector<int32_t> ProbIds(const std::vector<SlotMachineProbVO*>& list) {
    std::vector<int32_t> ids;
    for (const auto* r : list) ids.push_back(r->id);
    // Sorted, because removing a row moves the last one into its place, so the order of the
    // remaining rows means nothing. Ids above keeps the order, since there it is part of the
    // result.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // The id must be one of the table's rewards; the lookup is not checked. Rewards out of play can
  // still be found here, with weight 0.
  static SlotMachineRewardVO& Reward(int32_t id) { return *M().rewardDic.find(id)->second; }
};

TEST_F(SlotMachineModelTest, ParametersFallBackUntilGivenAndAreReadAfreshEachPeriod) {
  struct Case {
    const char* name;
    Json params;
    int32_t free, ten, cosplay, character;
    const char* tenLabel;
    int errors;
  };
  // The defaults are 50, 450, 10 and 10. A missing or empty value takes the default quietly, a
  // JSON number is accepted like text, and text that is no whole number ("8O" with a letter,
  // "4.5") takes the default with an error.
  const Case cases[] = {
      {"absent", Json::object(), 50, 450, 10, 10, "450", 0},
      {"empty", {{"freeCoinKey", ""}, {"tenCoinKey", ""}}, 50, 450, 10, 10, "450", 0},
      {"all four", {{"freeCoinKey", "80"}, {"tenCoinKey", "700"}, {"cosplayCoinKey", "6"}, {"characterCoinKey", "4"}},
       80, 700, 6, 4, "700", 0},
      {"as numbers", {{"freeCoinKey", 60}}, 60, 450, 10, 10, "450", 0},
      {"not decimal", {{"freeCoinKey", "8O"}, {"tenCoinKey", "4.5"}}, 50, 450, 10, 10, "450", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Reset before Start, so errors raised while the period begins count too.
    engine::Debug::ResetCounts();
    SlotMachineModel& m = Start(SlotRewards(), {}, c.params);
    EXPECT_EQ(m.s2c.GetIntNumByKey(SlotMachineS2C::freeCoinKey), c.free);
    EXPECT_EQ(m.s2c.GetIntNumByKey(SlotMachineS2C::tenCoinKey), c.ten);
    EXPECT_EQ(m.s2c.GetIntNumByKey(SlotMachineS2C::cosplayCoinKey), c.cosplay);
    EXPECT_EQ(m.s2c.GetIntNumByKey(SlotMachineS2C::characterCoinKey), c.character);
    EXPECT_EQ(m.s2c.GetNumByKey(SlotMachineS2C::tenCoinKey), c.tenLabel);
    // One error per broken key, although tenCoinKey is read twice, as a number and as a label.
    EXPECT_EQ(engine::Debug::ErrorCount(), c.errors);
  }

  // A default is not kept: the parameter arriving later in the same period is used.
  Fresh();
  SlotMachineModel& m = Start(SlotRewards(), {});
  EXPECT_EQ(m.s2c.GetIntNumByKey(SlotMachineS2C::freeCoinKey), 50);
  // Replaces the parameters without starting a period. Had the default 50 been cached by the read
  // above, the 80 would not be seen.
  m.activityDataVo.parameters = std::make_shared<const Json>(Json{{"freeCoinKey", "80"}});
  EXPECT_EQ(m.s2c.GetIntNumByKey(SlotMachineS2C::freeCoinKey), 80);
  // A new period empties the cache: its own value counts, not the old one's.
  Give({{"freeCoinKey", "30"}}, "s2");
  EXPECT_EQ(m.activityDataVo.activitySoleId, "s2");
  // The 80 read above belonged to s1; a cache kept across periods would still return it.
  EXPECT_EQ(m.s2c.GetIntNumByKey(SlotMachineS2C::freeCoinKey), 30);
}

TEST_F(SlotMachineModelTest, OwnedSkinsAndClothesLeavePlayAndHandTheirWeightToTheirGroup) {
  // Skin reward 4 has rows 2 (grade 2, type 2) and 4 (grade 3, type 3); rows 3 and 5 share their groups.
  // Clothing reward 5 has row 6 alone in its group and row 5.
  auto probs = [] {
    std::vector<SlotMachineProbVO> p = {SlotProb(1, 1, 1, 0, 40), SlotProb(2, 2, 2, 4, 9), SlotProb(3, 2, 2, 1, 3),
                                        SlotProb(4, 3, 3, 4, 6), SlotProb(5, 3, 3, 5, 2), SlotProb(6, 2, 4, 5, 5),
                                        SlotProb(7, 2, 2, 2, 1)};
    // Row 2 weighs 9 in its other columns and 12 in column 7, so the share has to be worked out
    // for each column by itself.
    p[1].weight7 = 12;  // a column of its own: shares are per column
    return p;
  };
  struct Case {
    const char* name;
    bool skinOwned, clothOwned;
    std::vector<int32_t> rowsLeft;
    float row3, row3col7, row7, row5;
  };
  // With the skin owned, row 2 leaves and its 9 is halved between rows 3 and 7, 4.5 each, or 6
  // each in column 7. Row 4 hands its 6 to row 5, making 8. Row 6 is alone in its group, so with
  // the clothing owned its weight goes to nobody. With both owned, rows 4 and 5 leave together and
  // their group is empty.
  const Case cases[] = {
      {"nothing owned", false, false, {1, 2, 3, 4, 5, 6, 7}, 3, 3, 1, 2},
      {"skin owned", true, false, {1, 3, 5, 6, 7}, 3 + 4.5f, 3 + 6, 1 + 4.5f, 2 + 6},
      {"clothing owned", false, true, {1, 2, 3, 4, 7}, 3, 3, 1, 2},
      {"both owned", true, true, {1, 3, 7}, 3 + 4.5f, 3 + 6, 1 + 4.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Ownership is set before Start, because the weights are handed over while the model starts
    // up. The entry lists the owned skins of slot 40, separated by semicolons, and includes skin 2
    // of reward 4.
    if (c.skinOwned) ObjectManager::GetInstance().cosplayDataModel->cosplayMap.insert_or_assign(40, "1;2");
    if (c.clothOwned) ObjectManager::GetInstance().roleClothModel->UnlockRothCloth(89, 3002);
    SlotMachineModel& m = Start(SlotRewards(), probs());
    EXPECT_EQ(ProbIds(m.probList), c.rowsLeft);
    // A weight of 0 also keeps the reward out of the draw of three different symbols, which goes
    // by reward weights and not by rows.
    EXPECT_EQ(Reward(4).weight, c.skinOwned ? 0 : 10);
    EXPECT_EQ(Reward(5).weight, c.clothOwned ? 0 : 10);
    EXPECT_EQ(Reward(1).weight, 10) << "currency always stays";
    // Looks in the table, not in probList, so the row is found whether or not it is still in play.
    auto row = [](int32_t id) -> SlotMachineProbVO& {
      auto& rows = Tables().SlotMachineProbList.list;
      return *std::find_if(rows.begin(), rows.end(), [id](const SlotMachineProbVO& p) { return p.id == id; });
    };
    EXPECT_FLOAT_EQ(row(3).weight0, c.row3);
    EXPECT_FLOAT_EQ(row(3).weight50, c.row3);
    EXPECT_FLOAT_EQ(row(3).weight7, c.row3col7);
    EXPECT_FLOAT_EQ(row(7).weight10, c.row7);
    // With the clothing owned, row 5 is itself out of play and its weight no longer matters.
    if (!c.clothOwned) {
      EXPECT_FLOAT_EQ(row(5).weight3, c.row5);
    }
    EXPECT_FLOAT_EQ(row(1).weight0, 40) << "another grade receives nothing";

    // A second hand-over (as after a sync) finds no rows and changes no weight.
    m.InitWeightData();
    EXPECT_EQ(ProbIds(m.probList), c.rowsLeft);
    EXPECT_FLOAT_EQ(row(3).weight0, c.row3);
  }
}

TEST_F(SlotMachineModelTest, TheStreakPicksTheColumnOfTheDraw) {
  struct Case {
    int32_t times;
    float weight;
  };
  // Column k weighs 100 + k, weight50 weighs 500.
  const Case cases[] = {{0, 100}, {1, 101}, {9, 109}, {10, 110}, {11, 110}, {50, 110}, {51, 500}, {400, 500}};
  // Streaks 0 to 10 use the column of the same number, 11 to 50 stay on column 10, and from 51 on
  // the last column applies.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.times);
    Fresh();
    std::vector<SlotMachineProbVO> probs = {SlotProb(1, 3, 1, 1, 0), SlotProb(2, 3, 1, 2, 0), SlotProb(3, 3, 1, 3, 0)};
    auto cols = probs[0].Columns();
    for (size_t k = 0; k < 11; ++k) *cols[k] = 100.0f + static_cast<float>(k);
    probs[0].weight50 = 500;
    // The companions weigh 40 in every column: wide windows after the first row.
    for (auto* p : {&probs[1], &probs[2]})
      for (float* col : p->Columns()) *col = 40;
    SlotMachineModel& m = Start(SlotRewards(), probs);
    m.modelDataVO.times = c.times;
    const auto first = static_cast<uint32_t>(c.weight);
    // Draw 0 takes the first row. With weight 100 the next windows are 101 to 140 and 141 to 180,
    // so 110 and 150 hit the second and third rows. Adding the offsets to the expected weight
    // keeps this true for each column, and the three rows drawn are different.
    Draws({0, first + 10, first + 50});
    m.GetCalculationProbVO();
    ASSERT_FALSE(m.resultProblist.empty());
    EXPECT_EQ(m.resultProblist.front()->id, 1);
    // Weight returns the value of the column used for this draw, which shows directly which one
    // the streak chose.
    EXPECT_FLOAT_EQ(m.resultProblist.front()->Weight(), c.weight);
  }
}

TEST_F(SlotMachineModelTest, EachGradeDrawsItsResult) {
  // The first row drawn is the heaviest (50); r 60 and 90 then pick the rows weighing 30 and 20.
  struct Case {
    const char* name;
    std::vector<SlotMachineProbVO> probs;
    std::vector<int32_t> rewards;
    L level;
  };
  // The first row drawn decides the grade. Grade 1 ignores the rows' rewards and draws three from
  // the reward table. Grade 3 gives one reward three times. Grade 2 gives a pair and takes its
  // companion from the other rows: the later one wins (2 over 1), unless it repeats the pair (5
  // stays). With no companion at all the result is turned into three equal.
  const Case cases[] = {
      {"three different",
       {SlotProb(1, 1, 1, 0, 50), SlotProb(2, 2, 2, 4, 30), SlotProb(3, 3, 3, 2, 20)}, {1, 2, 3}, L::ONE},
      {"three equal", {SlotProb(1, 3, 3, 4, 50), SlotProb(2, 2, 2, 1, 30), SlotProb(3, 1, 1, 0, 20)}, {4}, L::THERR},
      {"a pair with the last qualifying companion",
       {SlotProb(1, 2, 2, 4, 50), SlotProb(2, 2, 2, 1, 30), SlotProb(3, 3, 3, 2, 20)}, {4, 2}, L::TWO},
      {"a pair whose later companion repeats it",
       {SlotProb(1, 2, 2, 4, 50), SlotProb(2, 3, 3, 5, 30), SlotProb(3, 3, 2, 4, 20)}, {4, 5}, L::TWO},
      {"a pair without a qualifying companion",
       {SlotProb(1, 2, 2, 4, 50), SlotProb(2, 1, 1, 0, 30), SlotProb(3, 1, 1, 0, 20)}, {4}, L::THERR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    SlotMachineModel& m = Start(SlotRewards(), c.probs);
    // Rewards weigh 10 each: r 0, 15 and 25 pick the first three in table order.
    Draws({0, 60, 90, 0, 15, 25});
    m.GetCalculationProbVO();
    EXPECT_EQ(Ids(m.resultRewardlist), c.rewards);
    EXPECT_EQ(m.resultLevel, c.level);
    EXPECT_EQ(engine::Debug::ErrorCount(), 0);
  }
}

TEST_F(SlotMachineModelTest, AShortThreeDifferentDrawShowsWhatItDrewAndAnEmptyTableKeepsTheLastResult) {
  // Only rewards 1 and 2 keep weight: the draw gives each once instead of looking for a third for ever.
  std::vector<SlotMachineRewardVO> rewards = SlotRewards();
  // From index 2 on, that is rewards 3, 4 and 5. The remaining total is 20, so draws 0 and 15 give
  // rewards 1 and 2.
  for (size_t i = 2; i < rewards.size(); ++i) rewards[i].weight = 0;
  SlotMachineModel& m = Start(rewards, {SlotProb(1, 1, 1, 0, 50), SlotProb(2, 3, 3, 4, 30), SlotProb(3, 3, 3, 5, 20)});
  Draws({0, 60, 90, 0, 15});
  m.GetCalculationProbVO();
  EXPECT_EQ(Ids(m.resultRewardlist), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(m.resultLevel, L::ONE) << "still three different symbols, not a pair";
  EXPECT_GE(engine::Debug::ErrorCount(), 1);

  // Empties the model's list of rows in play, as if nothing were left to draw. The earlier result
  // stays, with one error, so there is still something to show.
  m.probList.clear();
  engine::Debug::ResetCounts();
  m.GetCalculationProbVO();
  EXPECT_EQ(Ids(m.resultRewardlist), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(engine::Debug::ErrorCount(), 1);
}

TEST_F(SlotMachineModelTest, TheFreeSpinWaitsOneLocalDay) {
  constexpr int64_t kMs = kNow * 1000;
  constexpr int64_t kDay = 86400000;
  struct Case {
    const char* name;
    int64_t takenAgo;  // 0: none this period
    int zoneThen, zoneNow;
    bool available;
    int64_t remaining;
  };
  // The wait is 24 hours of elapsed time. Two hours after a spin 22 remain, even if midnight has
  // passed. In the last case the local clock has moved on by 24 h 59 min, but one minute of real
  // time is missing, so the spin stays closed. The remaining time is not cut off at 0: a second
  // too late gives -1000.
  const Case cases[] = {
      {"none taken", 0, 0, 0, true, 0},
      {"23 h 59 min ago", kDay - 60000, 0, 0, false, 60000},
      {"a day and a second ago", kDay + 1000, 0, 0, true, -1000},
      {"past local midnight, not a day", 2 * 3600000, 120, 120, false, kDay - 2 * 3600000},
      {"over a daylight-saving change", kDay - 60000, 60, 120, false, 60000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    SlotMachineModel& m = Start(SlotRewards(), {});
    // The zone at the time of the spin is set before the time is saved, and the present zone only
    // afterwards, so both sides of the change are really used.
    engine::Clock::SetTimeZoneOffsetMinutes(c.zoneThen);
    if (c.takenAgo > 0) {
      engine::Clock::SetNowMillis(kMs - c.takenAgo, false);
      m.SaveFreeSpinTime();
      // The time is kept as a double. Millisecond times of this size are far below 2^53, so the
      // exact comparison holds.
      EXPECT_EQ(m.modelDataVO.freeTime, static_cast<double>(kMs - c.takenAgo));
    }
    engine::Clock::SetTimeZoneOffsetMinutes(c.zoneNow);
    engine::Clock::SetNowMillis(kMs, false);
    // A value FreeSpin does not return in these cases, so the check also shows that the output is
    // written when the spin is free.
    int64_t remaining = -99;
    EXPECT_EQ(m.FreeSpin(remaining), c.available);
    EXPECT_EQ(remaining, c.remaining);
  }
  // A damaged save's time outside the calendar: the spin is free again, with an error.
  for (double stored : {-5000.0, 1.7e18}) {
    SCOPED_TRACE(stored);
    Fresh();
    SlotMachineModel& m = Start(SlotRewards(), {});
    m.modelDataVO.freeTime = stored;
    engine::Debug::ResetCounts();
    int64_t remaining = -99;
    EXPECT_TRUE(m.FreeSpin(remaining));
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(engine::Debug::ErrorCount(), 1);
  }
}

TEST_F(SlotMachineModelTest, SpinsStreaksAndSeriesAreCountedOnce) {
  SlotMachineModel& m = Start(SlotRewards(), {});
  m.SaveFreeSpinTime();
  m.SaveSpinTimes(false);
  m.SaveSpinTimes(false);
  // One free spin and two paid ones: SaveFreeSpinTime counts as a spin too, so callers must not
  // count it a second time.
  EXPECT_EQ(m.modelDataVO.totalTimes, 3);
  EXPECT_EQ(m.modelDataVO.times, 3);
  m.SaveSpinTimes(true);  // a win: the streak restarts, no spin counted
  m.SaveSpinTimes(false);
  EXPECT_EQ(m.modelDataVO.totalTimes, 4);
  EXPECT_EQ(m.modelDataVO.times, 1);

  for (int step = 1; step <= 10; ++step) {
    SCOPED_TRACE(step);
    // False means the series goes on. Calls 1 to 10 leave the step at their own number.
    EXPECT_FALSE(m.SaveTenTimes(false));
    EXPECT_EQ(m.modelDataVO.tenTimes, step);
  }
  EXPECT_TRUE(m.SaveTenTimes(false)) << "the eleventh call ends the series";
  EXPECT_EQ(m.modelDataVO.tenTimes, 0);
  m.SaveTenTimes(false);
  // Passing true ends the series early, here at step 1, and sets the step back to 0 just like a
  // full run.
  EXPECT_TRUE(m.SaveTenTimes(true));
  EXPECT_EQ(m.modelDataVO.tenTimes, 0);

  m.SaveTotalValue(50, 0, false);
  m.SaveTotalValue(0, 245, true);
  // Both values are running sums, and the last argument does not change what is added.
  EXPECT_EQ(m.modelDataVO.totalMoney, 50);
  EXPECT_EQ(m.modelDataVO.totalReward, 245);
}

TEST_F(SlotMachineModelTest, ChipsCompleteAtTheirThresholdOrAtOnceForThreeEqual) {
  struct Case {
    const char* name;
    int32_t rewardId;
    Json params;
    std::vector<int32_t> chips;  // one SaveCosplayNum each
    std::vector<bool> completed;
  };
  // The default threshold is 10 for both kinds. Nine single chips and a pair make 11 and complete;
  // 2+2+2+2+1 = 9 do not. A count of -1 stands for three equal and completes at once, whatever was
  // collected. Reaching the threshold exactly is enough (2+1 = 3). Clothing uses its own key, so
  // the 99 for skins has no effect on it.
  const Case cases[] = {
      {"skin 9 then a pair", 4, Json::object(), {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"skin below the threshold", 4, Json::object(), {2, 2, 2, 2, 1}, {0, 0, 0, 0, 0}},
      {"clothing 3 then three equal", 5, Json::object(), {1, 2, -1}, {0, 0, 1}},
      {"skin threshold from the period", 4, {{"cosplayCoinKey", "3"}}, {2, 1}, {0, 1}},
      {"clothing threshold from the period", 5, {{"characterCoinKey", "2"}, {"cosplayCoinKey", "99"}}, {1, 1}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // The second row shares grade and type with the reward's row, so something is left in the
    // group when the reward leaves.
    SlotMachineModel& m = Start(SlotRewards(), {SlotProb(1, 2, 2, c.rewardId, 5), SlotProb(2, 2, 2, 1, 5)}, c.params);
    bool done = false;
    for (size_t i = 0; i < c.chips.size(); ++i) {
      done = m.SaveCosplayNum(Reward(c.rewardId), c.chips[i]);
      EXPECT_EQ(done, c.completed[i]) << "step " << i;
    }
    // A completed reward holds no chips (three equal symbols may leave an entry of 0).
    const auto chips = m.modelDataVO.slotChipDic.find(c.rewardId);
    EXPECT_EQ(chips != m.modelDataVO.slotChipDic.end() && chips->second > 0, !done);
    // Completing a reward takes it out of play in the same way as owning it at the start: weight 0
    // and its row gone.
    EXPECT_EQ(Reward(c.rewardId).weight, done ? 0 : 10);
    const std::vector<int32_t> left = done ? std::vector<int32_t>{2} : std::vector<int32_t>{1, 2};
    EXPECT_EQ(ProbIds(m.probList), left);
  }
}

TEST_F(SlotMachineModelTest, TheRedPointAsksForASeriesOrTheCoinsOfOneSpin) {
  struct Case {
    const char* name;
    Json params;
    int coins, tenTimes;
    bool lit;
  };
  // The coins are compared with the price of one spin, 50 by default, and having exactly that much
  // is enough. A series under way lights the point with no coins at all.
  const Case cases[] = {
      {"exactly one spin", Json::object(), 50, 0, true},
      {"a coin short", Json::object(), 49, 0, false},
      {"a series at step 3 without coins", Json::object(), 0, 3, true},
      {"the period's price", {{"freeCoinKey", "80"}}, 79, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    SlotMachineModel& m = Start(SlotRewards(), {}, c.params);
    SetCoins(c.coins);
    m.modelDataVO.tenTimes = c.tenTimes;
    EXPECT_EQ(m.JudgeRedPoint(), c.lit);
  }
}

TEST_F(SlotMachineModelTest, OpenOnlyWhilePlayingWithTheIconsCountDown) {
  SlotMachineModel& m = Start(SlotRewards(), {});
  EXPECT_TRUE(m.CheckOpen());
  EXPECT_EQ(m.GetCountDownShow().find(':') != std::string::npos, true);
  // Five seconds past the end of the period, which plays until 1000 s after the test clock's
  // start.
  engine::Clock::SetNowMillis((kNow + 1000 + 5) * 1000, false);
  EXPECT_FALSE(m.CheckOpen());
}

TEST_F(SlotMachineModelTest, TheRewardListsForReelsAndPreviews) {
  SlotMachineModel& m = Start(SlotRewards(), {});
  EXPECT_EQ(Ids(m.GetType2_3VoArry()), (std::vector<int32_t>{4, 5}));
  // The list starts with an entry that does not belong, to show that the call replaces the
  // contents and does not append to them.
  std::vector<SlotMachineRewardVO*> list = {&Reward(1)};
  m.GetType3VoArryByCharacterId(89, &list);
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{5}));
  m.GetType3VoArryByCharacterId(7, &list);
  // A character without clothing rewards leaves an empty list, not the result of the previous
  // call.
  EXPECT_TRUE(list.empty());
  m.GetType3VoArryByCharacterId(89, nullptr);  // no list: nothing happens

  Draws({0, 1, 4, 9});  // Range(1, 6) gives 1 + r % 5
  // The draws 0, 1, 4 and 9 give 1, 2, 5 and 1 + 9 % 5 = 5. Symbols on the reel may repeat, unlike
  // in the draw of three different ones.
  EXPECT_EQ(Ids(m.GetRandomVoArry(0)), (std::vector<int32_t>{1, 2, 5, 5}));

  Fresh();
  SlotMachineModel& empty = Start({}, {});
  // With no rewards there is no range to draw from, so the list is empty.
  EXPECT_TRUE(empty.GetRandomVoArry(0).empty());
  EXPECT_TRUE(empty.GetType2_3VoArry().empty());
}

TEST_F(SlotMachineModelTest, TheRecordIsSavedAsJsonAndComesBackAfterARestart) {
  SlotMachineModel& m = Start(SlotRewards(), {SlotProb(1, 2, 2, 4, 5), SlotProb(2, 2, 2, 1, 5)});
  // A time with odd milliseconds shows that saving does not round to whole seconds.
  engine::Clock::SetNowMillis(1700000000123, false);
  m.SaveFreeSpinTime();
  m.SaveSpinTimes(false);
  m.SaveTenTimes(false);
  m.SaveCosplayNum(Reward(4), 2);
  m.SaveCosplayNum(Reward(5), 3);
  m.SaveTotalValue(50, 7, true);
  // Two spins, the free one and one more, make both counters 2. The chips stay below 10, so both
  // entries are still there. The text is compared whole, so the order of the keys and the ".0" of
  // the double are fixed as well.
  const std::string golden =
      R"({"times":2,"freeTime":1700000000123.0,"tenTimes":1,"totalTimes":2,"totalMoney":50,"totalReward":7,)"
      R"("slotChipDic":{"4":2,"5":3}})";
  EXPECT_EQ(m.GetItem(SlotMachineModel::saveDataKey).value_or(""), golden);

  // Memory is emptied first, so a match afterwards proves that InitModel read the saved text.
  m.modelDataVO.Clear();
  m.InitModel();
  EXPECT_EQ(m.modelDataVO.ToJson(), golden);

  // A new period zeroes and saves the record.
  Give(Json::object(), "s2");
  EXPECT_EQ(m.GetItem(SlotMachineModel::saveDataKey).value_or(""),
            R"({"times":0,"freeTime":0.0,"tenTimes":0,"totalTimes":0,"totalMoney":0,"totalReward":0,"slotChipDic":{}})");

  // A broken save starts afresh with an error.
  m.SaveItem(SlotMachineModel::saveDataKey, "{not json");
  engine::Debug::ResetCounts();
  m.InitModel();
  EXPECT_EQ(m.modelDataVO.totalTimes, 0);
  // Broken JSON must neither stop the start-up nor leave old counters behind: one error, and the
  // record is zero.
  EXPECT_EQ(engine::Debug::ErrorCount(), 1);
}

TEST(SlotUtilsTest, RemovingMovesTheLastElementIntoThePlace) {
  struct Case {
    std::vector<int> list;
    size_t index;
    std::vector<int> after;
  };
  // Removing index 1 of {1,2,3,4} copies the 4 into its place and drops the end, giving {1,4,3}:
  // no shifting, but the order is lost. The last index is simply dropped, and an index equal to
  // the size changes nothing.
  const Case cases[] = {
      {{1, 2, 3, 4}, 1, {1, 4, 3}}, {{1, 2, 3}, 2, {1, 2}}, {{1, 2}, 2, {1, 2}}, {{}, 0, {}}, {{7}, 0, {}}};
  // Taken by value, because the removal changes the list and the cases are const.
  for (Case c : cases) {
    SlotUtils::RemoveItemByIndex(&c.list, c.index);
    EXPECT_EQ(c.list, c.after);
  }
  // A null list is accepted and ignored. The element type is spelled out because it cannot be
  // deduced from nullptr.
  SlotUtils::RemoveItemByIndex<int>(nullptr, 0);
}

TEST(SlotMachineModelDataTest, ChipEntriesAreMadeOnLookAndDroppedOnlyWhenHoldingChips) {
  SlotMachineModelData d;
  // Reading is not free of side effects: an unknown id gets an entry of 0, which would also appear
  // in the saved record.
  EXPECT_EQ(d.GetNowNumById(3), 0);
  EXPECT_TRUE(d.slotChipDic.contains(3)) << "looking makes an entry";
  // A count of -1 clears the chips. It erases an entry above 0 but leaves one of 0, so callers
  // must test the number and not just whether the entry exists.
  d.SetNowNumById(3, -1);
  EXPECT_TRUE(d.slotChipDic.contains(3)) << "an entry of 0 stays";
  d.SetNowNumById(3, 2);
  d.SetNowNumById(3, 1);
  // Counts are added up, 2 + 1, and do not replace one another.
  EXPECT_EQ(d.GetNowNumById(3), 3);
  d.SetNowNumById(3, -1);
  EXPECT_FALSE(d.slotChipDic.contains(3));
}

}  // namespace
}  // namespace yelvo::test
