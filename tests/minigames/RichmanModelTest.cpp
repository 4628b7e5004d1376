// The dice board model: the weighted roll over the cells ahead, one move (reward by the gold road,
// clipped at the destination, the die spent), dice for won levels and the double time, the automatic
// pop-up counter, the end conversion, the count-down and red point, the tutorial check, periods
// starting and clearing, and the saved record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "core/UserEventType.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainPopManager.h"
#include "shop/ShopVO.h"
#include "minigames/DiceBoardTest.h"
#include "minigames/diceboard/RichmanMapVO.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/EventParams.h"
#include "story/tutorial/GuideManager.h"
#include "support/EventCounter.h"

namespace yelvo::test {
namespace {

// Item ids whose stock the move test compares before and after a landing.
constexpr int kCoins = 1001;
constexpr int kHint = 2002;

// Fixture with a short road: the tests set the token, the table rows and the random draw by hand,
// then read results from the board model, the item stock, the preferences store and the recorded
// analytics. Anything that outlives one loop step, such as the clock, the queued pop-up or the
// trace, has to be reset by the test itself.
class RichmanModelTest : public DiceBoardTest {
 protected:
  void SetUp() override {
    DiceBoardTest::SetUp();
    // Twenty cells of weight 10, indices 0 to 19, so the destination is index 19. The clipped move
    // and the roll totals below depend on this length.
    Rows(std::vector<int>(20, 10));
  }
  // Every roll result from `start` over all draws r in [0, total).
  static std::vector<int> Rolls(int start, int total) {
    std::vector<int> out;
    // A total of 0 still makes one roll. Without it the vector would be empty, and the caller
    // dereferences max_element and min_element on it.
    for (int r = 0; r < std::max(total, 1); ++r) {
      Draw(static_cast<uint32_t>(r));
      out.push_back(Board().GetRandomStepCount(start));
    }
    return out;
  }
  // Looks for the board's entry in the main pop-up dictionary; a null result means nothing is
  // waiting.
  static bool Queued() { return MainPopManager::Instance().popDic.get(MainPopId::RICHMAN) != nullptr; }
  static void Unqueue() { MainPopManager::Instance().RemoveMainPop(MainPopId::RICHMAN); }
};

TEST_F(RichmanModelTest, TheRollStaysWithinTheCellsAheadOfTheToken) {
  struct Case {
    int start;
    int total;  // the weights of the cells considered
    int most;
  };
  // The total is 10 times the cells in reach, six at most: from 0 that is 60, from 15 the cells 16
  // to 19 give 40, from 18 one cell gives 10. On the destination, or past the end as with 25,
  // nothing lies ahead and the roll is 0.
  const Case cases[] = {{0, 60, 6}, {15, 40, 4}, {18, 10, 1}, {19, 0, 0}, {25, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const std::vector<int> rolls = Rolls(c.start, c.total);
    // The sweep covers the whole range of draws, so the largest and smallest results show both
    // ends: the farthest cell can be reached and 0 never comes up while a cell is ahead.
    EXPECT_EQ(*std::max_element(rolls.begin(), rolls.end()), c.most);
    EXPECT_EQ(*std::min_element(rolls.begin(), rolls.end()), c.most == 0 ? 0 : 1);
  }
}

TEST_F(RichmanModelTest, EqualityCountsSoAZeroWeightCellCanBeRolled) {
  struct Case {
    const char* name;
    std::vector<int> ahead;
    uint32_t raw;
    int steps;
  };
  // The first cell whose running sum is at least the draw wins. With weights 0,5,5,5,5,5 the sums
  // are 0,5,10,15,20,25, so draw 5 stops at step 2 and draw 6 at step 3. With 5,0,5 the first sum
  // already meets draw 5, so the zero cell behind it is not chosen. In the last case 10 % 6 = 4,
  // which is step 4.
  const Case cases[] = {
      {"draw 0 picks the first cell of weight 0", {0, 5, 5, 5, 5, 5}, 0, 1},
      {"draw 5 ends the second cell's range", {0, 5, 5, 5, 5, 5}, 5, 2},
      {"draw 6 lies in the third", {0, 5, 5, 5, 5, 5}, 6, 3},
      {"a later zero is reached only on its sum", {5, 0, 5, 5, 5, 5}, 5, 1},
      {"all weights 0 roll 1", {0, 0, 0, 0, 0, 0}, 12345, 1},
      {"the draw wraps within the total", {1, 1, 1, 1, 1, 1}, 6 + 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The token's own cell and the seventh cell ahead weigh 9 and must not count. If both did, the
    // last case would take 10 out of a total of 24 instead of wrapping to 4.
    std::vector<int> weights = {9};
    weights.insert(weights.end(), c.ahead.begin(), c.ahead.end());
    weights.push_back(9);
    Rows(weights);
    Draw(c.raw);
    EXPECT_EQ(Board().GetRandomStepCount(0), c.steps);
  }
}

TEST_F(RichmanModelTest, AMoveIsSavedAndPaysOnlyTheLandingCell) {
  struct Case {
    const char* name;
    bool goldRoad;
    bool goldDie;
    int from;
    int walk;
    int target;
    int coins;  // paid by the landing cell
    int hints;
  };
  // The third case walks 6 from cell 17, which would be 23, and stops at 19. It pays the plain
  // reward of row 19, because the gold die does not stand for the gold road.
  const Case cases[] = {
      {"general die, plain road", false, false, 2, 3, 5, 50, 0},
      {"general die, gold road", true, false, 2, 3, 5, 500, 1},
      {"gold die clipped at the destination", false, true, 17, 6, 19, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rows(std::vector<int>(20, 10));
    // Cell 4 lies between start 2 and target 5. Were passed cells paid too, the first case would
    // gain 57 coins instead of 50.
    RewardRow(4).Reward = "1001|7";  // passed over: pays nothing
    RewardRow(5).Reward = "1001|50";
    RewardRow(5).GoldReward = "1001|500,2002|1";
    RewardRow(19).Reward = "2002|1";
    // Drops the gold road bought in the second case, so the third one starts without it.
    Gifts().richManGiftVO = RichManGiftVO{};
    // Each case has its own period id and so starts a new period with 4 dice, the number the
    // counts after the move are measured from.
    StartPeriod("P" + std::string(c.name), {{"StartDice", "4"}, {"RichManC", "1,30"}});
    if (c.goldRoad) Gifts().BuyGoldRoad();
    Board().modelDataVO.currentIdx = c.from;
    // The start cell is set by hand and the record emptied, so after the move the list must hold
    // the target and nothing else.
    Board().modelDataVO.recordList.clear();
    Give(RichmanModel::kGoldDiceId, 2);
    // Stock carries over from case to case, so the checks compare differences, not totals.
    const int coins = Stock(kCoins), hints = Stock(kHint), gold = Stock(RichmanModel::kGoldDiceId);
    // Starting a period records an event of its own; clearing the trace here leaves just what the
    // move sends.
    Orv::CallTrace::Clear();

    const RichmanModel::Move m = Board().CommitMove(c.walk, c.goldDie);
    EXPECT_EQ(m.start, c.from);
    EXPECT_EQ(m.target, c.target);
    // The steps returned are those really walked: 2 for the clipped case, not the 6 asked for.
    EXPECT_EQ(m.steps, c.target - c.from);
    EXPECT_EQ(Stock(kCoins) - coins, c.coins);
    EXPECT_EQ(Stock(kHint) - hints, c.hints);
    EXPECT_EQ(Board().GetGirdIdx(false), c.target);
    EXPECT_EQ(Board().GetGirdIdx(true), c.from) << "the board shows the start until the walk is drawn";
    EXPECT_TRUE(Board().CheckGirdHaveAnim());
    EXPECT_EQ(Board().modelDataVO.recordList, std::vector<int32_t>{c.target});
    // A gold die is taken from the inventory and leaves the board's 4 general dice alone; a
    // general die leaves 3 and does not touch the gold stock.
    EXPECT_EQ(Board().GetOwnGeneralItemCount(), c.goldDie ? 4 : 3);
    EXPECT_EQ(Stock(RichmanModel::kGoldDiceId), c.goldDie ? gold - 1 : gold);
    // The event belongs to the general die; a gold die sends none here. The cell number in it
    // counts from 1, so index 5 is reported as 6.
    EXPECT_EQ(Dots(), c.goldDie ? std::vector<std::string>{}
                                : std::vector<std::string>{R"({"g_dice_use":1,"g_grid_num":)" + std::to_string(c.target + 1) + "}"});
    // Saved before any animation.
    RichmanModelDataVO stored;
    ASSERT_TRUE(stored.FromJsonOverwrite(engine::PlayerPrefs::GetString("KEY_RICHMAN_DATA")));
    EXPECT_EQ(stored.currentIdx, c.target);
  }
  // On the destination there is nothing to move.
  const RichmanModel::Move none = Board().CommitMove(3, false);
  EXPECT_EQ(none.steps, 0);
  // The last case left the token on index 19 and had spent a gold die, so 4 general dice remain. A
  // move of 0 steps must not cost one.
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 4);
}

TEST_F(RichmanModelTest, WonLevelsGiveDiceOnlyWhilePlayingAndTwoInTheDoubleTime) {
  // One hour of play followed by one hour of show time: 3700 s falls into the show time and 9000 s
  // lies past the end at 7200 s.
  StartPeriod("P1", {{"StartDice", "0"}}, 3600, 3600);
  // The call does two things: it returns the item to show for the won level and adds the same
  // number to the board's own dice.
  auto dice = Board().GetSettlementNeedAddItemData(7);
  ASSERT_TRUE(dice);
  EXPECT_EQ(dice->id, 1021);
  EXPECT_EQ(dice->num, 1);
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 1);
  EXPECT_EQ(Stock(1021), 0) << "general dice are the board's, not the inventory's";
  Gifts().AddDoubleDiceEndtime();
  Orv::CallTrace::Clear();
  dice = Board().GetSettlementNeedAddItemData(8);
  ASSERT_TRUE(dice);
  EXPECT_EQ(dice->num, 2);
  // One die from the first win plus two from the doubled one.
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 3);
  EXPECT_EQ(Dots(), std::vector<std::string>{R"({"g_get_dice_num":2})"});
  SetNow(kNowSeconds + 3700);  // the show time
  EXPECT_FALSE(Board().GetSettlementNeedAddItemData(9));
  // An empty result also means that nothing was added, so the count stays at 3.
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 3);
  SetNow(kNowSeconds + 9000);  // over
  EXPECT_FALSE(Board().GetSettlementNeedAddItemData(9));
}

TEST_F(RichmanModelTest, ThePopUpIsQueuedFromTheLevelLimitUntilTheBoardOpens) {
  EXPECT_FALSE(Board().CheckSettlementAutoPop()) << "no period";
  StartPeriod("P1", {{"LevelLimit", "3"}}, 3600, 3600);
  std::vector<bool> queued;
  for (int level = 1; level <= 5; ++level) {
    // The result says that a period exists, not that a pop-up was queued: it is true for levels 1
    // and 2 as well, and in the show time.
    EXPECT_TRUE(Board().CheckSettlementAutoPop());
    queued.push_back(Queued());
    // The entry has to go before the next level. Left in place, it would make later levels look
    // queued even if their own check did nothing.
    Unqueue();
  }
  EXPECT_EQ(queued, (std::vector<bool>{false, false, true, true, true}));
  Board().ResetPassStageAutoPopIdx();  // the board opened
  // With the counter reset, this single check is below the limit of 3 again.
  Board().CheckSettlementAutoPop();
  EXPECT_FALSE(Queued());
  // The show time resets the counter and queues nothing.
  Board().passStageAutoPopIdx = 5;
  SetNow(kNowSeconds + 3700);
  EXPECT_TRUE(Board().CheckSettlementAutoPop());
  EXPECT_EQ(Board().passStageAutoPopIdx, 0);
  EXPECT_FALSE(Queued());

  struct Case {
    const char* limit;
    int32_t read;
  };
  // A limit that is no number, or is 0, reads as 1, so the pop-up then comes from the first won
  // level on.
  for (const Case& c : {Case{"", 1}, Case{"x", 1}, Case{"0", 1}, Case{"4", 4}}) {
    SCOPED_TRACE(c.limit);
    // The show-time step above moved the clock, so it goes back before a new period starts.
    SetNow(kNowSeconds);
    StartPeriod(std::string("L") + c.limit, {{"LevelLimit", c.limit}});
    EXPECT_EQ(Board().GetPassStageLimit(), c.read);
  }
}

TEST_F(RichmanModelTest, TheEndConversionRoundsUpAndBelongsToItsPeriod) {
  struct Case {
    const char* conversion;
    int dice;
    int id;
    int num;
  };
  // The text is dice per item, then the item id. 7 dice at 3 each make 2.33, rounded up to 3; 6
  // make exactly 2; 0 make none. A price of 0 gives 0 items instead of dividing, and the id is
  // still returned.
  const Case cases[] = {
      {"3|1001", 7, 1001, 3}, {"3|1001", 0, 1001, 0}, {"3|1001", 6, 1001, 2},
      {"0|1001", 7, 1001, 0}, {"3|0", 7, 0, 3},       {"", 7, 0, 0},
  };
  int period = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.conversion) + " with " + std::to_string(c.dice));
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The case without a conversion leaves the key out of the parameters altogether.
    if (*c.conversion) params["Conversion"] = c.conversion;
    StartPeriod("C" + std::to_string(++period), params);
    // Set after the start, because starting a period hands out that period's own dice.
    Board().modelDataVO.countGeneral = c.dice;
    const ItemVO item = Board().GetOverConversionItemData();
    EXPECT_EQ(item.id, c.id);
    EXPECT_EQ(item.num, c.num);
  }
}

TEST_F(RichmanModelTest, CountDownAndRedPointFollowTheStatus) {
  struct Case {
    const char* name;
    int64_t playFor;
    int64_t at;  // seconds after the start of the test clock
    int dice;
    std::string shown;
    bool redPoint;
    bool open;
  };
  // The expected words come from the language table, so the test does not depend on the wording.
  const std::string days = LocalizedLang::GetUIValueByKey(LangTypeKey::gift_days);
  const std::string done = LocalizedLang::GetUIValueByKey(LangTypeKey::Level_Done);
  // 100000 s are 27 h (97200), 46 min (2760) and 40 s. Exactly 172800 s still shows hours; above
  // that whole days are shown, 200000 s being 2.3 days, so 2. The red point needs both dice and
  // playing time: 3 dice in the show time do not light it.
  const Case cases[] = {
      {"playing, under two days", 100000, 0, 1, "27:46:40", true, true},
      {"playing, exactly two days", 172800, 0, 1, "48:00:00", true, true},
      {"playing, beyond two days", 200000, 0, 1, "2" + days, true, true},
      {"playing without dice", 100000, 0, 0, "27:46:40", false, true},
      {"show time", 100, 200, 3, done, false, true},
      {"over", 100, 99999, 3, "", false, false},
  };
  int period = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case may have left the clock far ahead; each period starts from the same base.
    SetNow(kNowSeconds);
    StartPeriod("T" + std::to_string(++period), nlohmann::ordered_json::object(), c.playFor, 3600);
    Board().modelDataVO.countGeneral = c.dice;
    SetNow(kNowSeconds + c.at);
    EXPECT_EQ(Board().GetCountDownShow(), c.shown);
    EXPECT_EQ(Board().CheckRedPointState(), c.redPoint);
    EXPECT_EQ(Board().CheckOpen(), c.open);
  }
}

TEST_F(RichmanModelTest, APeriodStartsWithItsDiceAndGiftRuleAndItsClearEmptiesTheBoard) {
  Board().modelDataVO = RichmanModelDataVO{};
  // A position left over from before, used to show that a start does not touch it.
  Board().modelDataVO.currentIdx = 6;
  StartPeriod("P1", {{"StartDice", "5"}, {"RichManC", "2,20"}, {"LevelLimit", "2"}});
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 5);
  EXPECT_EQ(Board().GetGirdIdx(false), 6) << "the position is emptied only when a period stops";
  EXPECT_EQ(Gifts().richManGiftVO.richmanGiftPeriodID, "P1");
  EXPECT_EQ(Gifts().GetDoubleDiceConfig(), (std::array<int32_t, 2>{2, 20}));
  // The comparison is with the full list, so the start sends this one event and no other.
  EXPECT_EQ(Dots(), std::vector<std::string>{R"({"g_start":1})"});
  Gifts().VerifyOrderCallback([] { ShopVO p; p.type = 19; return p; }());
  Give(RichmanModel::kGoldDiceId, 3);

  Orv::CallTrace::Clear();
  Board().StopActivity("", false);
  // The schedule is the position counted from 1, here 6 + 1. It has to be read before the record
  // is emptied; afterwards it would be 1.
  EXPECT_EQ(Dots(), std::vector<std::string>{R"({"g_end_schedule":7,"g_end_GoldDice":3})"});
  EXPECT_EQ(Board().modelDataVO.ToJson(), R"({"countGeneral":0,"currentIdx":0,"recordList":[]})");
  // Memory and store are checked apart: clearing the object without saving would bring the old
  // position back at the next start.
  EXPECT_EQ(engine::PlayerPrefs::GetString("KEY_RICHMAN_DATA"), R"({"countGeneral":0,"currentIdx":0,"recordList":[]})");
  EXPECT_FALSE(Gifts().HasGoldRoad());
  EXPECT_EQ(Server(RichManGiftModel::ServerKey_goldRoadID), "");
  EXPECT_EQ(Stock(RichmanModel::kGoldDiceId), 3) << "gold dice stay across periods";
  EXPECT_FALSE(Board().CheckOpen());
}

TEST_F(RichmanModelTest, TheRecordIsReadBackAtStartUp) {
  engine::PlayerPrefs::SetString("KEY_RICHMAN_DATA", R"({"countGeneral":3,"currentIdx":12,"recordList":[4,9,12]})");
  // Memory is blanked after the store is filled, so the values below can come only from InitModel
  // reading the record.
  Board().modelDataVO = RichmanModelDataVO{};
  Board().InitModel();
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 3);
  EXPECT_EQ(Board().GetGirdIdx(true), 12);
  EXPECT_TRUE(Board().CheckRecordListByIdx(9));
  EXPECT_FALSE(Board().CheckRecordListByIdx(10));
  // After loading, the shown cell equals the saved one, so no walk is waiting to be drawn.
  EXPECT_FALSE(Board().CheckGirdHaveAnim());
  // Taking 10 from 3 stops at 0, and the store already holds the new count without a separate
  // save.
  Board().AddOwnGeneralItemCount(-10);
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 0) << "never below 0";
  EXPECT_EQ(engine::PlayerPrefs::GetString("KEY_RICHMAN_DATA"), R"({"countGeneral":0,"currentIdx":12,"recordList":[4,9,12]})");
}

TEST_F(RichmanModelTest, TheTutorialCheckAsksForItsGuideOnlyWhenToldAndUnfinished) {
  EventCounter guide(static_cast<int>(UserEventType::GUIDE_OPEN_NEW_FUNCTION));
  // True means the tutorial is still unfinished; the argument decides whether its guide is
  // requested as well.
  EXPECT_TRUE(Board().CheckGuideRichman(false));
  EXPECT_EQ(guide.count, 0);
  EXPECT_TRUE(Board().CheckGuideRichman(true));
  EXPECT_EQ(guide.payloads, std::vector<std::string>{"29"});
  GuideManager::Instance().mGuideModel.AddFinish("Guide_5_021");
  EXPECT_FALSE(Board().CheckGuideRichman(true));
  // Still one request in total: once the guide is finished, the check returns false and sends
  // nothing.
  EXPECT_EQ(guide.count, 1);
}

TEST_F(RichmanModelTest, AnalyticsKeepTheirKeyOrderPerType) {
  Board().EventDotRichman(1, {"2", "3", "4", "13"});
  Board().EventDotRichman(2, {"1", "0"});
  Board().EventDotRichman(5, {"1"});
  Board().EventDotRichman(99, {"1"});
  // Texts are compared, not parsed objects, so the order of the keys counts. Values are passed as
  // strings and written as numbers; an unknown type such as 99 gives an empty object.
  EXPECT_EQ(Dots(), (std::vector<std::string>{
                        R"({"g_open_type":2,"g_open_id":3,"g_open_dice_num":4,"g_open_grid_num":13})",
                        R"({"g_close_type":1,"g_close_dice_num":0})", R"({"g_reward_num":1})", "{}"}));
}

TEST_F(RichmanModelTest, RewardTextsGiveTheirItemsAndLeaveOutBrokenEntries) {
  ExpectErrors errors;
  const std::vector<ItemVO> items = RichmanModel::ParseRewardText("1001|50,2002|1,bad,3|x,");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].id, 1001);
  EXPECT_EQ(items[0].num, 50);
  EXPECT_EQ(items[1].id, 2002);
  // The two errors are for "bad", which has no separator, and "3|x", whose number does not parse.
  // The piece after the last comma is skipped silently.
  EXPECT_EQ(errors.Count(), 2);
  EXPECT_TRUE(RichmanModel::ParseRewardText("").empty());
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// The pack's tables keep the rules the board relies on: 10 pages of 30 path cells looked up by position,
// every map row's grid place on the 4 × 18 grid, the destination last.
TEST_F(DiceBoardTest, ThePacksBoardTablesFitTenPagesOfThirtyCells) {
  const auto& rewards = StaticDataManager::GetInstance().RichmanRewardDataList.list;
  const auto& map = StaticDataManager::GetInstance().RichmanMapDataList.list;
  ASSERT_EQ(rewards.size(), 300u);
  for (size_t i = 0; i < rewards.size(); ++i) {
    SCOPED_TRACE(i);
    // Rows are found by position, so a gap or a swapped row would pay another cell's reward.
    EXPECT_EQ(rewards[i].Id, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(rewards[i].RewardType == 8, i + 1 == rewards.size()) << "the destination is the last row only";
    // Collects the errors of both reward texts of this row; the parsed items themselves are not
    // needed.
    ExpectErrors none;
    RichmanModel::ParseRewardText(rewards[i].Reward);
    RichmanModel::ParseRewardText(rewards[i].GoldReward);
    EXPECT_EQ(none.Count(), 0);
  }
  ASSERT_GE(map.size(), 30u);
  std::set<std::string> places;
  for (size_t i = 0; i < map.size(); ++i) {
    SCOPED_TRACE(map[i].mapId);
    // Type 1 marks path cells. They fill the first 30 rows and no later one, numbered 1 to 30 in
    // order.
    EXPECT_EQ(map[i].mapType == 1, i < 30) << "the path cells come first";
    if (i < 30) {
      EXPECT_EQ(map[i].idx, static_cast<int32_t>(i) + 1);
    }
    const std::vector<int32_t> rc = EventParams::Ints(map[i].mapId, ',', 0);
    ASSERT_EQ(rc.size(), 2u);
    EXPECT_TRUE(rc[0] >= 1 && rc[0] <= 18 && rc[1] >= 1 && rc[1] <= 4);
    // insert reports false for a place already in the set, which reveals two rows on the same grid
    // cell.
    EXPECT_TRUE(places.insert(map[i].mapId).second) << "one row per place";
  }
}

// The pack's road and its tutorial agree: the road has plain cells that pay nothing, so the tutorial's
// words promise a reward only for the cells that show one.
TEST(DiceRoadPackTest, TheTutorialPromisesNoRewardOnThePlainCells) {
  const auto read = [](const char* rel) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
    // With exceptions turned off, broken JSON gives a discarded value that contains no "list", so
    // the assertion after the call stops the test.
    return nlohmann::json::parse(text, nullptr, false);
  };
  const nlohmann::json road = read("Config/RichmanReward.json");
  ASSERT_TRUE(road.contains("list"));
  int plain = 0;
  for (const auto& row : road["list"]) plain += row.value("Reward", std::string()).empty() ? 1 : 0;
  EXPECT_GT(plain, 0) << "the road has plain cells";
  std::string lang;
  ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Config/Lang/Lang_UI_en.json", lang));
  const nlohmann::json texts = nlohmann::json::parse(lang, nullptr, false);
  ASSERT_TRUE(texts.contains("list"));
  std::string guide;
  for (const auto& row : texts["list"])
    if (row.value("key", std::string()) == "guide_richman_cell_A") guide = row.value("value", std::string());
  // If the key were missing, the text would be empty and the searches below would pass without
  // checking anything.
  ASSERT_FALSE(guide.empty());
  std::string lower = guide;
  // tolower is undefined for negative values, and bytes of non-ASCII text can be negative as plain
  // char; hence the unsigned parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* claim : {"every cell", "each cell", "all cells"}) {
    EXPECT_EQ(lower.find(claim), std::string::npos) << guide;
  }
}

}  // namespace
}  // namespace yelvo::test
