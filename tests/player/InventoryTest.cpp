/*
 * Checks the inventory model through gains, spends, expiry, server sync and restarts.
 * ChangeItemNum keeps plain counts, cook foods and time-limited stacks in separate maps, the
 * stacks filed under the booster they stand for (2101 and 2102 under 2002, 2103 under 2001). The
 * tests then compare the places a change must reach or leave alone: the counts, the raised events,
 * the queued deltas, the stored records and the call trace.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "player/PlayerTest.h"
#include "wordpuzzle/StageLogicData.h"

namespace yelvo::test {
namespace {

class InventoryTest : public PlayerTest {
 protected:
  // The tables are loaded before the model starts, and the trace is cleared last so that calls
  // made during set-up are not counted in a test.
  void SetUp() override {
    PlayerTest::SetUp();
    LoadTables();
    Items().InitModel();
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::ITEM_UPDATE,
        Orv::EventListener::Forever([this](int, const engine::EventData& d) { itemEvents.push_back(d.AsInt()); },
                                    "InventoryTest"));
    Orv::CallTrace::Clear();
  }
  // The stack counts under a booster, soonest to expire first.
  std::vector<int> Stacks(int booster) {
    // A booster without a stack list and one whose list is empty both give an empty result;
    // GetItemByID is what tells them apart.
    std::vector<int> out;
    if (const auto* s = Items().limitItemMap.get(booster))
      for (const ItemVO& v : *s) out.push_back(v.num);
    return out;
  }
  std::vector<int> itemEvents;
};

// The thousands are cut, not rounded, and there is no larger unit: 123456 gives 123K and 2500000
// gives 2500K.
TEST_F(InventoryTest, CountFormatShowsThousandsFrom100000) {
  const std::pair<int, const char*> cases[] = {{0, "0"}, {99999, "99999"}, {100000, "100K"}, {123456, "123K"}, {2500000, "2500K"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(ItemVO::GetItemFormat(n), text) << n;
}

TEST_F(InventoryTest, RefusedChangesChangeNothingAnywhere) {
  Items().ChangeItemNum(1001, 5);
  const size_t queued = Server().UploadQueue().size();
  itemEvents.clear();
  Orv::CallTrace::Clear();
  // With a board in play a spend is also noted in m_itemUsedTab; without one, the check that the
  // table stays empty would show nothing.
  auto level = std::make_shared<StageLogicData>();
  level->m_NowPlaneData = std::make_shared<PlaneLogicData>();
  GameViewLogicData::m_Instance().m_stageData = level;

  EXPECT_EQ(Items().ChangeItemNum(1001, 0), -1);
  EXPECT_EQ(Items().ChangeItemNum(1001, -10), -1);
  EXPECT_EQ(Items().ChangeItemNum(9999, 3), -1) << "an item without a table row";
  EXPECT_EQ(Items().ChangeItemNum(1001, std::numeric_limits<int>::max()), -1) << "past the 32-bit range";
  EXPECT_EQ(Items().GetItemNum(1001), 5);
  EXPECT_EQ(Server().UploadQueue().size(), queued);
  EXPECT_TRUE(itemEvents.empty());
  EXPECT_TRUE(level->m_NowPlaneData->m_itemUsedTab.empty()) << "a refused spend is no use on the board";

  // An accepted spend reaches all of those places: the board and the queue get the signed change
  // -2, the analytics property the new count 3.
  EXPECT_EQ(Items().ChangeItemNum(1001, -2), 3);
  EXPECT_EQ(*level->m_NowPlaneData->m_itemUsedTab.get(1001), -2);
  EXPECT_EQ(Queued("items").back(), R"({"1001":-2})");
  EXPECT_EQ(itemEvents, std::vector<int>{1001});
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnUserSet(g_user_current_coin_num"),
            std::vector<std::string>{"AnalyticInit.OnUserSet(g_user_current_coin_num,3)"});
}

// Booster 2002 with stacks 2101 (2, one hour) and 2102 (4, a day) and a plain count.
TEST_F(InventoryTest, BoosterSpendsTakeTheSoonestStackFirst) {
  // The result is what remains of plain count and stacks together. From 3 + 2 + 4 = 9, spending 5
  // takes 2 and 3 from the stacks and leaves the plain count alone, so no delta is queued.
  // Spending 7 empties both stacks and takes the last 1 from the plain count, which queues -1.
  // Spending 10 is refused whole, with nothing taken.
  struct Case {
    int plain, spend, result, plainAfter;
    std::vector<int> stacksAfter;
    std::vector<std::string> uses;  // used amounts recorded, in order
    bool plainDelta;                // an "items" delta for the plain count was queued
  } cases[] = {
      {3, -5, 4, 3, {1}, {"2", "3"}, false},
      {3, -7, 2, 2, {}, {"2", "4", "1"}, true},
      {0, -6, 0, 0, {}, {"2", "4"}, false},
      {3, -10, -1, 3, {2, 4}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spend);
    Items().itemMap.clear();
    Items().limitItemMap.clear();
    if (c.plain) Items().ChangeItemNum(2002, c.plain);
    // The longer-lived stack goes in first, so the order 2, 4 can only come from sorting.
    EXPECT_EQ(Items().ChangeItemNum(2102, 4), 4);
    EXPECT_EQ(Items().ChangeItemNum(2101, 2), 2) << "a time-limited gain returns the change";
    EXPECT_EQ(Stacks(2002), (std::vector<int>{2, 4})) << "sorted by expiry";
    Orv::CallTrace::Clear();
    const size_t deltas = Queued("items").size();

    EXPECT_EQ(Items().ChangeItemNum(2002, c.spend), c.result);
    EXPECT_EQ(Items().GetItemNum(2002), c.plainAfter);
    EXPECT_EQ(Stacks(2002), c.stacksAfter);
    std::vector<std::string> uses;
    // Cuts out the second argument, the amount. Uses are reported under the booster's id, one call
    // for each stack or plain count drawn on.
    for (const auto& call : Orv::CallTrace::CallsStartingWith("InfoReport.ReportPropInfo(2002,"))
      uses.push_back(call.substr(call.find(',') + 1, call.find(',', call.find(',') + 1) - call.find(',') - 1));
    EXPECT_EQ(uses, c.uses);
    EXPECT_EQ(Queued("items").size(), deltas + (c.plainDelta ? 1 : 0));
    if (c.plainDelta) {
      EXPECT_EQ(Queued("items").back(), R"({"2002":-1})");
    }
    if (c.result >= 0) {
      EXPECT_EQ(Server().GetServerItem("LIMIT_ITEM_SERVER_DATA").value_or("?").find("2101,"), std::string::npos)
          << "the prefs entry follows the stacks";
    }
  }
}

// The event carries the gained id 2103, not the booster 2001. The plain count stays 0, and only
// the second argument true adds the stacks. The entry is written as id, count and start second.
TEST_F(InventoryTest, TimeLimitedGainsRaiseTheirOwnId) {
  itemEvents.clear();
  EXPECT_EQ(Items().ChangeItemNum(2103, 2), 2);
  EXPECT_EQ(itemEvents, std::vector<int>{2103});
  EXPECT_EQ(Items().GetItemNum(2001), 0);
  EXPECT_EQ(Items().GetItemNum(2001, true), 2);
  EXPECT_EQ(Server().GetServerItem("LIMIT_ITEM_SERVER_DATA"), std::to_string(2103) + ",2," + std::to_string(kNowSeconds) + ";");
  EXPECT_TRUE(Queued("items").empty()) << "stacks travel only in the prefs entry";
  EXPECT_EQ(Items().GetItemByID(2001)->id, 2103);
}

TEST_F(InventoryTest, ExpiredStacksAreNeitherCountedNorSpent) {
  Items().ChangeItemNum(2101, 2);  // one hour
  Items().ChangeItemNum(2102, 1);  // one day
  // Two hours later 2101 has run out and 2102 has not, so 1 of the 3 gained is left and a spend of
  // 2 is refused.
  engine::Clock::SetNowMillis((kNowSeconds + 2 * 3600) * 1000, false);
  Orv::CallTrace::Clear();
  EXPECT_EQ(Items().GetItemNum(2002, true), 1);
  EXPECT_FALSE(Items().judgeItemEnough(2002, -2));
  EXPECT_EQ(Items().ChangeItemNum(2002, -2), -1);
  EXPECT_EQ(Stacks(2002), std::vector<int>{1});
  // The expired stack is reported once over the calls above, with its own id and its 2 pieces. It
  // does not enter the use count, which ends at 1.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("InfoReport.ReportPropInfo(2101"),
            std::vector<std::string>{"InfoReport.ReportPropInfo(2101,2,0,0,False,1)"});
  EXPECT_EQ(Items().ChangeItemNum(2002, -1), 0);
  EXPECT_EQ(Items().GetItemUsedMap(2002), 1);
}

// The delta is the local count less the server's: 35 - 20 = 15. Equal counts queue nothing, and
// 1006 is adopted without a delta. A count that is no number logs one error and queues nothing.
TEST_F(InventoryTest, ConflictsQueueTheDeltasToTheLocalCounts) {
  Items().ChangeItemNum(1001, 35);
  Items().ChangeItemNum(1004, 5);
  const size_t before = Queued("items").size();
  Items().DataConflictChange(R"({"1001":20,"1004":5,"1006":7})");
  ASSERT_EQ(Queued("items").size(), before + 1);
  EXPECT_EQ(Queued("items").back(), R"({"1001":15})");
  EXPECT_EQ(Items().GetItemNum(1001), 35);
  EXPECT_EQ(Items().GetItemNum(1006), 7) << "an item the device lacks takes the server's count";

  Items().DataConflictChange("{}");
  ExpectErrors errors;
  Items().DataConflictChange(R"({"1001":"lots"})");
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_EQ(Queued("items").size(), before + 1);
}

// A fraction, a key that is no id and an array are refused like broken text, each with one error
// and with the adopted 50 left standing.
TEST_F(InventoryTest, ServerCountsAreAdoptedOnlyWhenReadable) {
  Items().ChangeItemNum(1001, 10);
  Items().SyncServerData(R"({"1001":50,"4001":2})", true);
  EXPECT_EQ(Items().GetItemNum(1001), 50);
  EXPECT_TRUE(Items().foodMap.contains(4001)) << "cook foods have their own map";
  EXPECT_EQ(Items().GetItemNum(4001), 2);
  for (const char* bad : {"not json", R"({"1001":1.5})", R"({"coins":3})", "[1,2]"}) {
    ExpectErrors errors;
    Items().SyncServerData(bad, true);
    EXPECT_EQ(errors.Count(), 1) << bad;
  }
  EXPECT_EQ(Items().GetItemNum(1001), 50);
  EXPECT_EQ(Items().GetItemDataToServer().size(), 2u);
}

TEST_F(InventoryTest, PrefsEntryRestoresOnlyTimeLimitedStacks) {
  Server().SaveServerItem("LIMIT_ITEM_SERVER_DATA",
                          "2101,2," + std::to_string(kNowSeconds) + ";1001,5,0;9999,1,0;x,y,z;2102,3,1;");
  Items().SyncServerLimitItem();
  EXPECT_EQ(Stacks(2002), std::vector<int>{2}) << "coins have no lifetime, 9999 no row, 2102 has long expired";
  EXPECT_EQ(Items().GetItemNum(2002, true), 2);
}

// Box 1 costs 10 stars: 5 are too few, and 5 + 20 = 25 leave 15, which are enough for box 2 as
// well.
TEST_F(InventoryTest, StarBoxesSpendTheirStarsBeforeTheyGrant) {
  Progress().InitModel();
  Progress().InitGameVO();
  Progress().gameDataVO->StarBoxId = 1;
  Items().ChangeItemNum(1006, 5);
  EXPECT_FALSE(Items().OpenStarBox(1));
  EXPECT_EQ(Items().GetItemNum(1001), 0) << "nothing is granted without the stars";
  EXPECT_EQ(Items().GetItemNum(1006), 5);
  EXPECT_EQ(Progress().gameDataVO->StarBoxId, 1) << "the box stays";

  Items().ChangeItemNum(1006, 20);
  EXPECT_TRUE(Items().OpenStarBox(1));
  EXPECT_EQ(Items().GetItemNum(1006), 15);
  EXPECT_EQ(Items().GetItemNum(1001), 60);
  EXPECT_EQ(Items().GetItemNum(2002), 1);
  EXPECT_EQ(Items().GetItemGetMap(1001), 60);
  EXPECT_EQ(Progress().gameDataVO->StarBoxId, 2);
  EXPECT_TRUE(Items().OpenStarBox(2));
  EXPECT_EQ(Progress().gameDataVO->StarBoxId, std::numeric_limits<int32_t>::max()) << "no box after the last";
}

TEST_F(InventoryTest, SmallCountersAndTheChallengeDishFallback) {
  EXPECT_EQ(Items().GetSaveSignNoReadyCount(), 0);
  for (int i = 0; i < 3; ++i) Items().SaveSignInNoReady();
  EXPECT_EQ(Items().GetSaveSignNoReadyCount(), 3);
  EXPECT_EQ(Items().GetChallengeItemRandom(), 3000);
  EXPECT_EQ(Items().GetUICoin(), "0");
}

// No save is called: a second model reads back what the changes stored by themselves. UseItem only
// notes the use, so the count stays 120 while 20 appear as used.
TEST_F(InventoryTest, TheInventorySurvivesARestart) {
  Items().ChangeItemNum(1001, 120);
  Items().ChangeItemNum(4001, 3);
  Items().ChangeItemNum(2102, 2);
  Items().UseItem(1001, 20, EItemChgReason::None, InfoReportSource::Shop, 0);
  ItemDataModel again;
  again.InitModel();
  EXPECT_EQ(again.GetItemNum(1001), 120);
  EXPECT_EQ(again.GetItemNum(4001), 3);
  EXPECT_EQ(again.GetItemNum(2002, true), 2);
  EXPECT_EQ(again.GetItemUsedMap(1001), 20);

  ExpectErrors errors;
  engine::PlayerPrefs::SetString("ITEM_MAP_DATA", "{broken");
  engine::PlayerPrefs::SetString("LIMIT_ITEM_MAP_DATA", "[");
  ItemDataModel broken;
  broken.InitModel();
  EXPECT_EQ(broken.GetItemNum(1001), 0) << "an unreadable record starts empty";
  EXPECT_GE(errors.Count(), 2);
}

// The model compares the new text with the last one it saved, not with what the prefs hold, so a
// foreign value stays until the record itself changes. The 7 looked for is 5 + 2.
TEST_F(InventoryTest, EachRecordIsWrittenOnlyWhenItsTextChanged) {
  Items().ChangeItemNum(1001, 5);
  // Stand-ins written behind the model's back show which records a later change writes again.
  for (const char* key : {"ITEM_MAP_DATA", "FOOD_MAP_DATA", "LIMIT_ITEM_MAP_DATA", "ITEM_USED_MAP_DATA"})
    engine::PlayerPrefs::SetString(key, "untouched");
  Items().ChangeItemNum(1001, 2);
  EXPECT_EQ(engine::PlayerPrefs::GetString("ITEM_MAP_DATA", ""), Items().lastSaveItemMap) << "changed: written";
  EXPECT_NE(Items().lastSaveItemMap.find("\"num\":7"), std::string::npos) << Items().lastSaveItemMap;
  for (const char* key : {"FOOD_MAP_DATA", "LIMIT_ITEM_MAP_DATA", "ITEM_USED_MAP_DATA"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(engine::PlayerPrefs::GetString(key, ""), "untouched") << "unchanged: not written";
  }
  Items().ChangeItemNum(4001, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("FOOD_MAP_DATA", ""), Items().lastFoodMapKey);
  EXPECT_EQ(engine::PlayerPrefs::GetString("ITEM_MAP_DATA", ""), Items().lastSaveItemMap);
}

TEST_F(InventoryTest, CookFoodsRaiseTheirOwnEvent) {
  std::vector<int> foodEvents;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::FOOD_ITEM_UPDATE,
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { foodEvents.push_back(d.AsInt()); }, "food"));
  itemEvents.clear();
  EXPECT_EQ(Items().ChangeItemNum(4001, 3), 3);
  EXPECT_EQ(foodEvents, std::vector<int>{4001});
  EXPECT_TRUE(itemEvents.empty()) << "not the plain item event";
  EXPECT_EQ(Items().foodMap.get(4001)->num, 3);
  EXPECT_EQ(Items().itemMap.get(4001), nullptr);
  Items().ChangeItemNum(4001, -1, EItemChgReason::None, false);
  EXPECT_EQ(foodEvents.size(), 1u) << "a change without notice raises nothing";
  Items().ChangeItemNum(1001, 1);
  EXPECT_EQ(foodEvents.size(), 1u);
  EXPECT_EQ(itemEvents, std::vector<int>{1001});
}

// The boosters appear in the order they were first added, 2002 before 2001, not by id.
TEST_F(InventoryTest, TheStacksAreStoredAsJsonByBooster) {
  Items().ChangeItemNum(2101, 2);
  Items().ChangeItemNum(2103, 1);
  Items().ChangeItemNum(2102, 4);
  const std::string t = std::to_string(kNowSeconds);
  // Within a booster, the soonest to expire first (2101: one hour, 2102: a day).
  EXPECT_EQ(engine::PlayerPrefs::GetString("LIMIT_ITEM_MAP_DATA", ""),
            "{\"2002\":[{\"id\":2101,\"num\":2,\"startTime\":" + t + "},{\"id\":2102,\"num\":4,\"startTime\":" + t +
                "}],\"2001\":[{\"id\":2103,\"num\":1,\"startTime\":" + t + "}]}");
}

// The cases build on each other: the trace is cleared but the uses are kept, so the reports run 2,
// 2 + 3 = 5, 5 + 1 = 6. Nothing was gained first, so a use is counted even when the item is not
// held.
TEST_F(InventoryTest, BoosterUsesReportTheSumOfTheThreeBoosters) {
  struct Case {
    int item, amount;
    const char* reported;  // the last "useProp" event, or "" when none
  } cases[] = {
      {2001, 2, "AnalyticsModel.OnFirebaseEvent(3,2)"},
      {2002, 3, "AnalyticsModel.OnFirebaseEvent(3,5)"},
      {2003, 1, "AnalyticsModel.OnFirebaseEvent(3,6)"},
      {1001, 50, ""},  // not a booster: nothing reported
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Orv::CallTrace::Clear();
    Items().UseItem(c.item, c.amount, EItemChgReason::None, InfoReportSource::None, 0);
    const auto calls = Orv::CallTrace::CallsStartingWith("AnalyticsModel.OnFirebaseEvent(3,");
    EXPECT_EQ(calls, c.reported[0] ? std::vector<std::string>{c.reported} : std::vector<std::string>{});
  }
}

// For a booster the answer depends on its stack list: none gives null, a filled one its first
// stack, an empty one the plain record. Another item gives its own record, or null when never
// held.
TEST_F(InventoryTest, ABoosterRecordNeedsItsStackList) {
  Items().ChangeItemNum(2002, 3);
  EXPECT_EQ(Items().GetItemByID(2002), nullptr) << "no stack list yet: none, though a plain count exists";
  Items().ChangeItemNum(2101, 1);
  ASSERT_NE(Items().GetItemByID(2002), nullptr);
  EXPECT_EQ(Items().GetItemByID(2002)->id, 2101) << "the soonest stack";
  Items().ChangeItemNum(2002, -1);  // spends the stack
  EXPECT_EQ(Stacks(2002), std::vector<int>{});
  ASSERT_NE(Items().GetItemByID(2002), nullptr) << "an empty stack list: the plain record";
  EXPECT_EQ(Items().GetItemByID(2002)->id, 2002);
  EXPECT_EQ(Items().GetItemByID(2002)->num, 3);
  EXPECT_EQ(Items().GetItemByID(1002), nullptr) << "a plain item never held";
  Items().ChangeItemNum(1002, 4);
  EXPECT_EQ(Items().GetItemByID(1002)->num, 4);
}

// Has its own fixture because the InitialItem constant is set before the tables load and the model
// starts, both of which InventoryTest already does in SetUp.
class InitialItemTest : public PlayerTest {};

// Entries are parted by bars and hold id;count. A bad one is passed over without ending the grant,
// which still returns true.
TEST_F(InitialItemTest, EntriesThatAreNotTwoPositiveNumbersAreSkipped) {
  Constants({{"InitialItem", "1001;500|2002;3|x;4|1004;-2|1002"}});
  LoadTables();
  Items().InitModel();
  EXPECT_TRUE(Items().GrantInitialItems());
  EXPECT_EQ(Items().GetItemNum(1001), 500);
  EXPECT_EQ(Items().GetItemNum(2002), 3);
  EXPECT_EQ(Items().GetItemNum(1004), 0);
  EXPECT_EQ(Items().GetItemNum(1002), 0);
}

}  // namespace
}  // namespace yelvo::test
