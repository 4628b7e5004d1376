// The season pass model: choosing and starting seasons from the constant and the server items, the
// status and the season's end with its mails, levels from collected items and from products, claims
// and their server lists, the red point and the analytics texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/MailModel.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/UserConfigModel.h"
#include "home/MainPopManager.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "seasonevents/PuzzlePassModel.h"
#include "server/ServerManager.h"
#include "shop/ShopTest.h"

namespace yelvo::test {
namespace {

constexpr int64_t kT0 = 1800000000;  // 2027-01-15, a fixed game clock
constexpr int kLeaf = 1013;          // the collect item
constexpr int kCoins = 1001;

// Each test starts with the clock at kT0, condition 39 met, three seasons in the constant, an
// empty season table and no season started. A test adds its rows, calls Start, then moves the
// clock or sets level and permit by hand. GetStatus is not a plain getter: the first call at or
// past the end time also runs the end steps, so the number of status calls matters here.
class PuzzlePassModelTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    SetNow(kT0);
    Models().gameDataModel->InitModel();
    Models().gameDataModel->InitGameVO();
    Models().gameDataModel->gameDataVO->stage = 30;  // past condition 39
    ConditionCtrl::Init();
    ServerManager::Instance().CacheUploadedData = true;
    Models().itemDataModel->InitModel();
    // Entries are parted by "|" and fields by ";". The second field is the season's id, the third
    // and fourth the collect item and its number, the fifth the length in days. So "x;2;1013;10;7"
    // is season 2, with 10 of item 1013 and 7 days.
    Constant("x;1;1013;10;7|x;2;1013;10;7|x;3;1013;20;14");
    Rows({});
    Pass().InitModel();
  }
  static PuzzlePassModel& Pass() { return *Models().puzzlePassModel; }
  static UserPuzzlePassDataVO& Record() { return Pass().userPuzzlePassDataVO; }
  static void SetNow(int64_t seconds) { engine::Clock::SetNowMillis(seconds * 1000, false); }
  static void Constant(const std::string& value) {
    StaticDataManager::GetInstance().userConfigModel->userConstantConfig["PuzzlePass"] = value;
  }
  // A missing item and an empty one both read as "", so a comparison with "" covers removed and
  // emptied items alike.
  static std::string Server(const std::string& key) { return ServerManager::Instance().GetServerItem(key).value_or(""); }
  static void SetServer(const std::string& key, const std::string& value) { ServerManager::Instance().SaveServerItem(key, value); }
  static int Stock(int item) { return Models().itemDataModel->GetItemNum(item); }
  // Adds to the stock rather than setting it: a stock of 50 given 1000 becomes 1050.
  static void Give(int item, int n) { Models().itemDataModel->ChangeItemNum(item, n, EItemChgReason::None, false); }

  // A season's rows: level i + 1 costs exp[i]; free rewards coins (100 x level) unless noted.
  struct RowSpec {
    int season = 1;
    // What reaching this row's level costs in collect items, counted from the level before and not
    // from the start of the season.
    int exp = 100;
    // Kind 0 is no reward, 1 an item with its number, 2 a skin whose id text is "item;skin", and 3
    // an NPC. The golden kinds read the same way. Untouched rows all carry the same rewards: 100
    // of item 1001 free and 5 of item 1004 golden.
    int freeKind = 1;
    std::string freeId = "1001";
    int freeNum = 100;
    int goldKind = 1;
    std::string goldId = "1004";
    int goldNum = 5;
    int special = 0;
  };
  // Replaces the whole table. Ids run on across seasons while levels restart in each: specs of
  // seasons 1, 1, 2 get ids 1, 2, 3 and levels 1, 2, 1. The map's counter starts at 0 and is
  // raised before use, so a season's first row is level 1 and specs[i] of a single season is level
  // i + 1.
  static void Rows(const std::vector<RowSpec>& specs) {
    auto& list = StaticDataManager::GetInstance().PuzzlePassList.list;
    list.clear();
    std::map<int, int> levels;
    int id = 0;
    for (const RowSpec& s : specs) {
      IPuzzlePassVO r;
      r.id = ++id;
      r.type = s.season;
      r.level = ++levels[s.season];
      r.exp = s.exp;
      r.reward_type_n = s.freeKind, r.reward_id_n = s.freeId, r.reward_number_n = s.freeNum;
      r.reward_type_p = s.goldKind, r.reward_id_p = s.goldId, r.reward_number_p = s.goldNum;
      r.is_special = s.special;
      list.push_back(r);
    }
  }
  // RowSpec{season} fills the first member and leaves the others at their defaults, so season must
  // stay the first field of RowSpec.
  static std::vector<RowSpec> Plain(int n, int season = 1) { return std::vector<RowSpec>(n, RowSpec{season}); }
  // Starts the first season through the queue's check, as the home screen does.
  static void Start() {
    Pass().OpenPuzzlePassActivityLogic();
    // A failed ASSERT leaves this helper but not the test that called it, so the test's later
    // checks still run and may fail as a consequence.
    ASSERT_EQ(Pass().GetStatus(), ActivityStatus::PLAYING);
  }
};

// The id comes from the running season's config item if there is one. Otherwise it is the start
// item's id plus one, looked up in the constant by id and not by position, and with no start item
// the first entry is taken.
TEST_F(PuzzlePassModelTest, TheSeasonIsChosenFromTheServerItemsAndTheConstant) {
  struct Case {
    const char* name;
    std::string constant, startItem, configItem;
    int expectedId;  // -1: none starts
  } cases[] = {
      {"a first install takes the first entry, whatever its id", "x;5;1013;10;7|x;6;1013;10;7", "", "", 5},
      {"after season 1 comes the entry with id 2", "x;1;1013;10;7|x;3;1013;10;7|x;2;1013;10;7", "1;1700000000", "", 2},
      {"entries without five fields are passed over", "x;1;1013;10;7|x;2;1013|x;2;1013;10;7", "1;1700000000", "", 2},
      {"no entry with the next id: nothing starts", "x;1;1013;10;7", "1;1700000000", "", -1},
      {"the running season's copy wins over the constant", "x;1;1013;10;7", "", "x;4;1013;10;7", 4},
      {"an empty constant starts nothing", "", "", "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetServer(Pass().puzzlePassStartTimeKey, c.startItem);
    SetServer(Pass().puzzlePassConfigKey, c.configItem);
    Constant(c.constant);
    Pass().InitModel();
    Record() = UserPuzzlePassDataVO();  // a fresh player, not the previous case's saved record
    // The same model serves all the cases and holds its own copy of the constant, so that copy is
    // emptied for the case's text to decide.
    Pass().configConstantList.clear();
    Pass().configConstantStr.clear();
    Pass().OpenPuzzlePassActivityLogic();
    EXPECT_EQ(Record().puzzlePassID, c.expectedId);
    // A case that starts nothing has no times to compare. The others all use entries with item
    // 1013, number 10 and 7 days, so one set of expectations fits them: the end is kT0 + 604800.
    if (c.expectedId > 0) {
      EXPECT_EQ(Record().startTime, kT0);
      EXPECT_EQ(Record().endTime, kT0 + 7 * 86400);
      EXPECT_EQ(Record().puzzlePassCollectItem.id, kLeaf);
      EXPECT_EQ(Record().puzzlePassCollectItem.num, 10);
    }
  }
}

// The start item holds "id;start seconds" and the config item the full text of the chosen entry.
// Together they let another device or a reinstall pick up the same season.
TEST_F(PuzzlePassModelTest, ANewSeasonWritesItsServerItemsQueuesThePassOnceAndSaves) {
  Start();
  EXPECT_EQ(Server(Pass().puzzlePassStartTimeKey), "1;" + std::to_string(kT0));
  EXPECT_EQ(Server(Pass().puzzlePassConfigKey), "x;1;1013;10;7");
  const MainPopData* pop = MainPopManager::Instance().popDic.get(MainPopId::PUZZLE_VIEW);
  ASSERT_NE(pop, nullptr) << "a player who never opened the pass view is shown it";
  EXPECT_TRUE(pop->popData.isForcePop);
  EXPECT_EQ(pop->popData.replaceIdx, 1);
  // This is a plain text search, so it relies on the record being saved as JSON with no space
  // after the colon.
  const std::string saved = Pass().GetItem(Pass().userPuzzlePassDataKey).value_or("");
  EXPECT_NE(saved.find("\"puzzlePassID\":1"), std::string::npos) << saved;
  // The same season again changes nothing; a reload reads the record back.
  MainPopManager::Instance().RemoveMainPop(MainPopId::PUZZLE_VIEW);
  // The clock moves on so that a start time written a second time would show up as kT0 + 100.
  SetNow(kT0 + 100);
  Pass().OpenPuzzlePassActivityLogic();
  EXPECT_EQ(Record().startTime, kT0);
  EXPECT_FALSE(MainPopManager::Instance().popDic.contains(MainPopId::PUZZLE_VIEW));
  // The record in memory is wiped first, so the id and end time checked below can only come from
  // what was saved.
  Record() = UserPuzzlePassDataVO();
  Pass().InitModel();
  EXPECT_EQ(Record().puzzlePassID, 1);
  EXPECT_EQ(Record().endTime, kT0 + 7 * 86400);
}

TEST_F(PuzzlePassModelTest, ARunningSeasonWritesItsLostServerItemsAgainSoTheNextSeasonFollows) {
  Start();
  // A restore of older server prefs: the start and config items are gone while the season runs.
  SetServer(Pass().puzzlePassStartTimeKey, "");
  SetServer(Pass().puzzlePassConfigKey, "");
  // An hour passes so that the season's own start and the current time differ; at kT0 the check on
  // the rewritten start item could not tell them apart.
  SetNow(kT0 + 3600);
  Pass().OpenPuzzlePassActivityLogic();
  EXPECT_EQ(Server(Pass().puzzlePassStartTimeKey), "1;" + std::to_string(kT0)) << "the season's own start, not now";
  EXPECT_EQ(Server(Pass().puzzlePassConfigKey), "x;1;1013;10;7");
  EXPECT_EQ(Record().startTime, kT0);
  SetNow(kT0 + 7 * 86400);
  EXPECT_EQ(Pass().GetStatus(), ActivityStatus::END);
  // The next id is the start item's id plus one. Had the item stayed empty, the choice would fall
  // back to the constant's first entry and season 1 would run again.
  Pass().OpenPuzzlePassActivityLogic();
  EXPECT_EQ(Record().puzzlePassID, 2) << "the next season follows the lost one";
}

// The gates are shut one at a time and the last call has both open, which shows that nothing else
// was holding the season back. A refused call leaves the id at -1, so the same check can simply be
// repeated later.
TEST_F(PuzzlePassModelTest, TheGatesKeepTheSeasonClosed) {
  Models().gameDataModel->gameDataVO->stage = 2;
  Pass().OpenPuzzlePassActivityLogic();
  EXPECT_EQ(Record().puzzlePassID, -1) << "condition 39 not met";
  Models().gameDataModel->gameDataVO->stage = 30;
  Products().canUseServerShop = false;
  Pass().OpenPuzzlePassActivityLogic();
  EXPECT_EQ(Record().puzzlePassID, -1) << "the store catalogue not usable";
  Products().canUseServerShop = true;
  Pass().OpenPuzzlePassActivityLogic();
  EXPECT_EQ(Record().puzzlePassID, 1);
}

// The start item and the config copy name the same id, so the season is resumed and not begun
// anew: level, claims and permit come from the server. It started three days ago and lasts seven,
// which leaves 4 x 86400 seconds.
TEST_F(PuzzlePassModelTest, ASecondDeviceResumesTheSeasonKeptOnTheServer) {
  Rows(Plain(5));
  SetServer(Pass().puzzlePassStartTimeKey, "1;" + std::to_string(kT0 - 3 * 86400));
  SetServer(Pass().puzzlePassConfigKey, "x;1;1013;10;7");
  SetServer(Pass().puzzlePassLevelKey, "3");
  SetServer(Pass().puzzlePassFreeRewardGetStatusKey, "[1,1,0,0,0]");
  SetServer(Pass().puzzlePassGoldenRewardGetStatusKey, "[1,0,0,0,0]");
  SetServer(Pass().puzzlePassGetPermitKey, "1");
  Start();
  EXPECT_EQ(Record().startTime, kT0 - 3 * 86400) << "the first device's start";
  EXPECT_EQ(Record().endTime, kT0 + 4 * 86400);
  EXPECT_EQ(Pass().GetUserCurPuzzlePassLevel(), 3);
  EXPECT_TRUE(Pass().JudgeIsGetPuzzlePassPermit());
  EXPECT_EQ(Pass().GetPuzzlePassVOList()[1]->freeRewardClaimStatus, 1);
  EXPECT_EQ(Pass().GetPuzzlePassVOList()[1]->goldenRewardClaimStatus, 0);
  EXPECT_EQ(Pass().GetCountDownTime(ActivityStatus::DEFAULE_PARAM), 4 * 86400);
}

// The config copy says season 1 but the start item says 7. The copy decides which season runs,
// while the start time, level and permit belong to another season and are not taken over: the
// season starts at kT0 with level 0.
TEST_F(PuzzlePassModelTest, AServerSeasonOfAnotherIdClearsTheServerProgress) {
  SetServer(Pass().puzzlePassStartTimeKey, "7;1700000000");
  SetServer(Pass().puzzlePassConfigKey, "x;1;1013;10;7");
  SetServer(Pass().puzzlePassLevelKey, "9");
  SetServer(Pass().puzzlePassGetPermitKey, "1");
  Start();
  EXPECT_EQ(Record().startTime, kT0);
  EXPECT_EQ(Pass().GetUserCurPuzzlePassLevel(), 0);
  EXPECT_EQ(Server(Pass().puzzlePassLevelKey), "");
  EXPECT_EQ(Server(Pass().puzzlePassGetPermitKey), "");
  EXPECT_EQ(Server(Pass().puzzlePassStartTimeKey), "7;1700000000") << "the running copy was there: not rewritten";
}

TEST_F(PuzzlePassModelTest, BrokenServerClaimListsLeaveTheLocalOnes) {
  Rows(Plain(3));
  SetServer(Pass().puzzlePassStartTimeKey, "1;" + std::to_string(kT0));
  SetServer(Pass().puzzlePassConfigKey, "x;1;1013;10;7");
  // The list is unclosed and holds a text among numbers. Its leading 1 must not slip through as a
  // claim on level 1.
  SetServer(Pass().puzzlePassFreeRewardGetStatusKey, "[1,\"x\"");
  ExpectErrors expected;
  Start();
  // Both outcomes are fine, as the list may not have been padded to the row count yet. The empty
  // check comes first because reading element 0 of an empty vector is undefined.
  EXPECT_TRUE(Record().freeRewardClaimStatusList.empty() || Record().freeRewardClaimStatusList[0] == 0);
}

TEST_F(PuzzlePassModelTest, TheStatusEndsTheSeasonOnceAndTheNextCheckStartsTheNextId) {
  Rows(Plain(3));
  Start();
  // The end time itself no longer belongs to the season: at kT0 + 604799 it still plays with one
  // second left, at kT0 + 604800 it is over.
  SetNow(kT0 + 7 * 86400 - 1);
  EXPECT_EQ(Pass().GetStatus(), ActivityStatus::PLAYING);
  EXPECT_EQ(Pass().GetCountDownTime(ActivityStatus::PLAYING), 1);
  SetNow(kT0 + 7 * 86400);
  // This call does the work of ending: it files the id as finished, clears the config item and
  // zeroes the times. That is why the same question gets NONE right after.
  EXPECT_EQ(Pass().GetStatus(), ActivityStatus::END);
  EXPECT_EQ(Pass().GetStatus(), ActivityStatus::NONE) << "the end steps zeroed the times";
  EXPECT_EQ(Pass().GetCountDownTime(ActivityStatus::DEFAULE_PARAM), 0);
  EXPECT_EQ(Pass().GetPuzzlePassCollectItem().num, 0) << "won levels give nothing now";
  EXPECT_EQ(Server(Pass().puzzlePassFinishedIdListKey), "1");
  EXPECT_EQ(Server(Pass().puzzlePassConfigKey), "");
  EXPECT_EQ(Server(Pass().puzzlePassStartTimeKey), "1;" + std::to_string(kT0)) << "kept for the next choice";
  // With the config item gone the constant is asked again, and the kept start item "1;..." leads
  // to id 2. The new season starts from the current time.
  Pass().OpenPuzzlePassActivityLogic();
  EXPECT_EQ(Record().puzzlePassID, 2);
  EXPECT_EQ(Record().startTime, kT0 + 7 * 86400);
  EXPECT_EQ(Server(Pass().puzzlePassFinishedIdListKey), "1");
}

TEST_F(PuzzlePassModelTest, ASeasonOfNoDaysEndsAtOnceAndTheLastSeasonLeavesNothingRunning) {
  Constant("x;1;1013;10;0|x;2;1013;10;7");
  Pass().InitModel();
  // Start() would not do here, since it asserts PLAYING and this season's end time equals its
  // start time.
  Pass().OpenPuzzlePassActivityLogic();
  EXPECT_EQ(Record().puzzlePassID, 1);
  // The start's own check (for the first-visit pop-up) is the first status check: the season is over.
  EXPECT_EQ(Server(Pass().puzzlePassFinishedIdListKey), "1");
  EXPECT_EQ(Pass().GetStatus(), ActivityStatus::NONE);
  EXPECT_FALSE(MainPopManager::Instance().popDic.contains(MainPopId::PUZZLE_VIEW));
  EXPECT_TRUE(Models().mailModel->userMailVO.iMailVOList_Activity.empty()) << "nothing reached, no mail";
  Pass().OpenPuzzlePassActivityLogic();
  EXPECT_EQ(Record().puzzlePassID, 2);
  // Season 2 began at kT0, as the clock had not moved, and runs 7 days, so day 8 is past its end.
  SetNow(kT0 + 8 * 86400);
  EXPECT_EQ(Pass().GetStatus(), ActivityStatus::END);
  Pass().OpenPuzzlePassActivityLogic();
  EXPECT_EQ(Pass().GetStatus(), ActivityStatus::NONE) << "no season 3 in this constant";
  EXPECT_EQ(Pass().GetCountDownTime(0), 0);
}

TEST_F(PuzzlePassModelTest, TheEndMailsTheUnclaimedRewardsFourEntriesAMail) {
  // Seven unclaimed item rewards of three items and two skins, over nine reached levels; the golden
  // track counts with the permit.
  std::vector<RowSpec> rows = Plain(10);
  const std::pair<std::string, int> free[] = {{"1001", 100}, {"1002", 1}, {"1001", 50}, {"1003", 2}, {"1002", 1},
                                              {"1001", 10}, {"1003", 1}};
  // Levels 1 to 7 have free items and no golden reward. Equal items are summed before mailing:
  // 1001 gives 100 + 50 + 10 = 160, 1002 gives 1 + 1 = 2, and 1003 gives 2 + 1 = 3.
  for (int i = 0; i < 7; ++i) rows[i].freeId = free[i].first, rows[i].freeNum = free[i].second, rows[i].goldKind = 0;
  rows[7].freeKind = 2, rows[7].freeId = "1003;2", rows[7].goldKind = 0;
  // Level 9 has nothing but a golden skin, so its entry in the mail depends on the permit granted
  // below.
  rows[8].freeKind = 0, rows[8].goldKind = 2, rows[8].goldId = "1004;3";
  rows[9].freeKind = 1;  // not reached
  Rows(rows);
  Start();
  // Sets the level outright, without spending collect items.
  Pass().ChangePuzzlePassLevel(9);
  Pass().VerifyOrderCallback([] { ShopVO p; p.id = 47; return p; }());
  SetNow(kT0 + 7 * 86400);
  // Drops the events of the start and the purchase, so that the first two left are those of the
  // season's end.
  Orv::CallTrace::Clear();
  ASSERT_EQ(Pass().GetStatus(), ActivityStatus::END);
  const auto& mails = Models().mailModel->userMailVO.iMailVOList_Activity;
  ASSERT_EQ(mails.size(), 2u);
  // An entry is "kind;id;number" for items and "kind;item;skin" for skins. The three summed items
  // and the first skin fill the four places, and the fifth entry opens a second mail.
  EXPECT_EQ(mails[0].RewardObtain, "1;1001;160|1;1002;2|1;1003;3|2;1003;2");
  EXPECT_EQ(mails[1].RewardObtain, "2;1004;3");
  // The ids are built from the clock in seconds plus an offset that grows by one per mail, so two
  // mails sent in the same second stay distinct.
  EXPECT_EQ(mails[0].MailID, kT0 + 7 * 86400 + 20003);
  EXPECT_EQ(mails[1].MailID, kT0 + 7 * 86400 + 20004);
  EXPECT_EQ(mails[0].Content_from, LocalizedLang::GetUIValueByKey(std::string("PuzzlePass_MailFrom")))
      << "the sender is a text of the pack";
  EXPECT_EQ(mails[0].TriggerType, 1);
  EXPECT_TRUE(mails[0].cosplayCanUnlockSlot);
  const auto events = Events("g_puzzlepass");
  ASSERT_GE(events.size(), 2u);
  // Ten is the number of rows in the season, not the nine levels reached.
  EXPECT_NE(events[0].find("\"g_pp_level_sum\":10"), std::string::npos) << events[0];
  EXPECT_NE(events[1].find("\"g_pp_unreceived_reward\":\"level_id:1;free_state:1;golden_state:1"), std::string::npos)
      << events[1];
}

TEST_F(PuzzlePassModelTest, ClaimedAndGoldenWithoutThePermitAreNotMailedAndThePermitCanBeBoughtAgain) {
  struct Case {
    const char* name;
    bool permit;
    const char* mailed;
  } cases[] = {
      {"without the permit: level 2's free only", false, "1;1001;100"},
      {"with the permit: level 1's golden, level 2's free and golden", true, "1;1004;10|1;1001;100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rows(Plain(3));
    ServeCatalogue({Row(47, 14)});
    Start();
    Pass().ChangePuzzlePassLevel(2);
    // Called for its effect: it pads the claim lists to the row count. Without it the claim below
    // could fall outside an empty list and would not be recorded.
    Pass().GetPuzzlePassVOList();
    Pass().SetRewardGetStatus(0, false);
    // The claim is kept in two places, the record's list and the row object, so the test sets
    // both.
    Pass().GetPuzzlePassVOList()[0]->freeRewardClaimStatus = 1;
    // Here the permit comes from the product's purchase mark and not from the order callback, and
    // the model must accept that as well.
    if (c.permit) Products().addPurchasedShopId(47);
    ASSERT_EQ(Pass().JudgeIsGetPuzzlePassPermit(), c.permit);
    SetNow(kT0 + 7 * 86400);
    ASSERT_EQ(Pass().GetStatus(), ActivityStatus::END);
    const auto& mails = Models().mailModel->userMailVO.iMailVOList_Activity;
    ASSERT_EQ(mails.size(), 1u);
    // Level 3 is not reached. With the permit, item 1004 is owed for levels 1 and 2, 5 + 5 = 10,
    // and stands first because level 1 has only its golden reward left.
    EXPECT_EQ(mails[0].RewardObtain, c.mailed);
    EXPECT_FALSE(Products().isProductPurchasedByShopId(47)) << "the permit's mark goes with its season";
    // The season has ended and its mail is stored, so the next case needs a fresh fixture. The
    // closing SetUp also balances the TearDown that gtest runs after the test.
    TearDown();
    SetUp();
  }
}

// A level costs 100: a stock of exactly the cost buys it.
TEST_F(PuzzlePassModelTest, AStockOfExactlyTheCostBuysTheLevel) {
  // With 299 in stock two levels are bought and 99 stay, one short of the third. The four rows
  // keep the top level out of reach, so the cost alone is what stops the buying.
  struct Case {
    int stock, level, rest;
  } cases[] = {{99, 0, 99}, {100, 1, 0}, {200, 2, 0}, {299, 2, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stock);
    Rows(Plain(4));
    Start();
    Give(kLeaf, c.stock);
    // Asked before the upgrade, because the upgrade spends the stock this answer depends on.
    EXPECT_EQ(Pass().JedgeCanUpgrade(), c.level > 0);
    EXPECT_EQ(Pass().PuzzlePassUpgradeLogic(), c.level > 0);
    EXPECT_EQ(Pass().GetUserCurPuzzlePassLevel(), c.level);
    EXPECT_EQ(Stock(kLeaf), c.rest);
    TearDown();
    SetUp();
  }
}

TEST_F(PuzzlePassModelTest, CollectedItemsBuyAsManyLevelsAsTheyReach) {
  Rows(Plain(4));
  Start();
  Give(kLeaf, 250);
  EXPECT_TRUE(Pass().JedgeCanUpgrade());
  EXPECT_TRUE(Pass().PuzzlePassUpgradeLogic());
  EXPECT_EQ(Pass().GetUserCurPuzzlePassLevel(), 2);
  EXPECT_EQ(Stock(kLeaf), 50) << "the rest counts toward level 3";
  EXPECT_EQ(Server(Pass().puzzlePassLevelKey), "2");
  EXPECT_FALSE(Pass().JedgeCanUpgrade());
  EXPECT_FALSE(Pass().PuzzlePassUpgradeLogic());
  // The stock is now 1050, but two levels remain and cost 200, so 850 is left unspent at the top.
  Give(kLeaf, 1000);
  EXPECT_TRUE(Pass().PuzzlePassUpgradeLogic());
  EXPECT_EQ(Pass().GetUserCurPuzzlePassLevel(), 4);
  EXPECT_TRUE(Pass().JudgeIsMaxLevel());
  EXPECT_EQ(Stock(kLeaf), 850);
  EXPECT_FALSE(Pass().JedgeCanUpgrade()) << "at the top";
}

// 47 grants the permit, 48 raises one level and 49 at least five, all held at the season's top
// level of 5. On iOS the ids are 1000 higher, so a plain 48 there does nothing, just like the
// unknown product 50.
TEST_F(PuzzlePassModelTest, ProductsRaiseTheLevelOrGrantThePermitOnEitherDevice) {
  struct Case {
    const char* platform;
    int shopId;
    int startLevel, level;
    bool permit;
  } cases[] = {
      {"android", 48, 1, 2, false}, {"android", 48, 5, 5, false}, {"android", 49, 0, 5, false},
      {"android", 47, 2, 2, true},  {"ios", 1048, 1, 2, false},   {"ios", 1049, 1, 5, false},
      {"ios", 1047, 0, 0, true},    {"ios", 48, 1, 1, false},     {"android", 50, 1, 1, false},
  };
  Rows(Plain(5));
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.platform << " product " << c.shopId);
    // The platform belongs to a shared instance, hence the reset to "android" after the loop.
    SDKManager::Instance().platform = c.platform;
    // Permit and level are set anew because the season runs on through all the cases, and an
    // earlier permit would hide a wrong result.
    Record().getPermit = 0;
    Pass().ChangePuzzlePassLevel(c.startLevel);
    ShopVO p;
    p.id = c.shopId;
    Pass().VerifyOrderCallback(p);
    EXPECT_EQ(Pass().GetUserCurPuzzlePassLevel(), c.level);
    EXPECT_EQ(Record().getPermit == 1, c.permit);
    if (c.permit) {
      EXPECT_EQ(Server(Pass().puzzlePassGetPermitKey), "1");
    }
  }
  SDKManager::Instance().platform = "android";
}

TEST_F(PuzzlePassModelTest, ClaimListsArePaddedOnceAndClaimsBeyondThemAreNotRecorded) {
  Rows(Plain(3));
  Start();
  Record().freeRewardClaimStatusList = {1};
  // Clearing the flag makes the next GetPuzzlePassVOList bring the record's lists and the rows in
  // line again; the short list {1} then becomes {1, 0, 0}.
  Pass().updateRewardStatus = false;
  const auto& rows = Pass().GetPuzzlePassVOList();
  EXPECT_EQ(rows[0]->freeRewardClaimStatus, 1);
  EXPECT_EQ(Record().freeRewardClaimStatusList, (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(Server(Pass().puzzlePassGoldenRewardGetStatusKey), "[0,0,0]");
  // The index counts from 0, so this is level 3; true picks the golden track.
  Pass().SetRewardGetStatus(2, true);
  EXPECT_EQ(Server(Pass().puzzlePassGoldenRewardGetStatusKey), "[0,0,1]");
  Pass().SetRewardGetStatus(7, true);
  EXPECT_EQ(Record().goldenRewardClaimStatusList, (std::vector<int32_t>{0, 0, 1}));
  EXPECT_EQ(Server(Pass().puzzlePassGoldenRewardGetStatusKey), "[0,0,1]") << "written either way";
}

TEST_F(PuzzlePassModelTest, TheRedPointLooksAtReachedLevelsOnly) {
  struct Case {
    const char* name;
    int level;
    int freeKind, goldKind;
    int freeClaimed, goldClaimed;
    bool permit;
    bool lit;
  } cases[] = {
      {"nothing reached", 0, 1, 1, 0, 0, true, false},
      {"an open free item", 1, 1, 1, 0, 0, false, true},
      {"an open free skin", 1, 2, 0, 0, 0, false, true},
      {"free claimed, golden open without the permit", 1, 1, 1, 1, 0, false, false},
      {"free claimed, golden open with the permit", 1, 1, 1, 1, 0, true, true},
      {"no free reward, golden claimed", 1, 0, 1, 0, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is wiped but the server items of the earlier case remain, so Start resumes season
    // 1 from them.
    Record() = UserPuzzlePassDataVO();
    std::vector<RowSpec> rows = Plain(2);
    for (RowSpec& r : rows) r.freeKind = c.freeKind, r.freeId = c.freeKind == 2 ? "1003;2" : "1001", r.goldKind = c.goldKind;
    Rows(rows);
    Start();
    Pass().ChangePuzzlePassLevel(c.level);
    Record().getPermit = c.permit ? 1 : 0;
    // The red point goes by the rows' own claim statuses, so setting the first row is enough;
    // level 2 is not reached in these cases.
    Pass().GetPuzzlePassVOList()[0]->freeRewardClaimStatus = c.freeClaimed;
    Pass().GetPuzzlePassVOList()[0]->goldenRewardClaimStatus = c.goldClaimed;
    EXPECT_EQ(Pass().JudgeIsHadNotClaimReward(), c.lit);
  }
}

TEST_F(PuzzlePassModelTest, RowsGiveTheirRewardsBigRewardsSkinsAndTheUnclaimedText) {
  std::vector<RowSpec> rows = Plain(6);
  // Rows are indexed from 0, so the big rewards are at levels 2 and 4.
  rows[1].special = 1;
  rows[3].special = 1;
  rows[2].freeKind = 2, rows[2].freeId = "1003;2";
  rows[4].goldKind = 2, rows[4].goldId = "1003;3";  // the same slot again: the first skin stays
  rows[5].goldKind = 2, rows[5].goldId = "1004";     // a skin without its skin id reads 0
  rows[0].freeKind = 3, rows[0].freeId = "7";
  Rows(rows);
  Start();
  IPuzzlePassVO& npc = *Pass().GetPuzzlePassVOList()[0];
  ASSERT_TRUE(npc.GetFreeSpecialReward());
  EXPECT_EQ(npc.GetFreeSpecialReward()->reward_Type, EMoreRewardType::NPC);
  EXPECT_EQ(npc.GetFreeSpecialReward()->reward_id, 7);
  EXPECT_FALSE(npc.GetFreeItemReward());
  // The search begins above the given level: from 2 it finds 4, not 2 itself.
  EXPECT_EQ(Pass().GetNextBigRewardVO(0)->level, 2);
  EXPECT_EQ(Pass().GetNextBigRewardVO(2)->level, 4);
  EXPECT_EQ(Pass().GetNextBigRewardVO(4)->level, 6) << "past the last big reward: the last row";
  // Without an argument the current level counts, here 0. From the top level there is no next row,
  // hence the null.
  EXPECT_EQ(Pass().GetNextPuzzlePassVO()->level, 1);
  EXPECT_EQ(Pass().GetNextPuzzlePassVO(6), nullptr);
  EXPECT_EQ(Pass().GetAllCosplayDic(), (std::map<int, int>{{1003, 2}, {1004, 0}}));
  Pass().ChangePuzzlePassLevel(3);
  Pass().GetPuzzlePassVOList()[0]->freeRewardClaimStatus = 1;
  Pass().GetPuzzlePassVOList()[0]->goldenRewardClaimStatus = 1;
  Pass().GetPuzzlePassVOList()[1]->freeRewardClaimStatus = 1;
  // State 0 means not available, 1 open and 2 claimed. Level 1 is claimed on both tracks and drops
  // out of the text. The permit then turns the golden states of levels 2 and 3 from 0 to 1.
  EXPECT_EQ(Pass()._canGetRewardList(),
            "level_id:2;free_state:2;golden_state:0,level_id:3;free_state:1;golden_state:0");
  Record().getPermit = 1;
  EXPECT_EQ(Pass()._canGetRewardList(),
            "level_id:2;free_state:2;golden_state:1,level_id:3;free_state:1;golden_state:1");
}

TEST_F(PuzzlePassModelTest, TheAnalyticsCarryTheCommonKeysFirst) {
  Rows(Plain(2));
  Start();
  Give(kCoins, 5);
  Orv::CallTrace::Clear();
  Pass().PuzzlePassEventDot({{"g_pp_close", 1}});
  const auto events = Events("g_puzzlepass");
  ASSERT_EQ(events.size(), 1u);
  // ordered_json keeps the keys in the order they were written; plain json would sort them and the
  // order check below would mean nothing.
  nlohmann::ordered_json e = nlohmann::ordered_json::parse(events[0]);
  std::vector<std::string> keys;
  for (const auto& [k, v] : e.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"g_pp_id", "g_pp_level", "g_coin_num", "g_diamond_num", "g_pp_reward_list",
                                            "g_pp_close"}));
  EXPECT_EQ(e["g_pp_id"], 1);
  // Compared with the live stock, since the player may hold coins besides the 5 given here.
  EXPECT_EQ(e["g_coin_num"], Stock(kCoins));
}

}  // namespace
}  // namespace yelvo::test
