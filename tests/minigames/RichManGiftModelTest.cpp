// The dice board's boosts: the double-dice rule and its videos per local day, the double-dice time
// stacking, the gold road bound to its period, bought through verified and replayed store orders,
// mirrored to the server and restored after a login, and the saved record.
#include <gtest/gtest.h>

#include "core/UserEventType.h"
#include "engine/store/PlayerPrefs.h"
#include "minigames/DiceBoardTest.h"
#include "shop/ShopVO.h"
#include "support/EventCounter.h"

namespace yelvo::test {
namespace {

// Only cases built on DiceBoardTest's helpers such as Gifts(), SetNow() and Server() belong here.
// Gifts() is state that a test changes as it goes, so the table tests below reset the record by
// hand before each row.
class RichManGiftModelTest : public DiceBoardTest {
 protected:
  // Builds the smallest product an order callback needs. The id is derived from the type, so type
  // 19 gets id 59 and different types never share an id.
  static ShopVO Product(int type) {
    ShopVO p;
    p.id = 40 + type;
    p.type = type;
    return p;
  }
};

TEST_F(RichManGiftModelTest, TheDoubleDiceRuleTakesOnlyTwoParts) {
  struct Case {
    const char* rule;
    std::array<int32_t, 2> config;
    bool canWatch;
  };
  // The first number is the videos allowed per day, the second the minutes each one adds. An empty
  // rule or one without exactly two parts gives {1, 30}. With two parts, blanks around a number
  // are ignored and an unreadable number becomes 0, so "x,30" allows 0 videos and watching is
  // refused.
  const Case cases[] = {
      {"", {1, 30}, true},       {"2,15", {2, 15}, true},      {"x,30", {0, 30}, false},
      {"1,30,5", {1, 30}, true}, {"4", {1, 30}, true},         {" 3 , 20 ", {3, 20}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    Gifts().richManGiftVO.DoubleDiceConfig = c.rule;
    EXPECT_EQ(Gifts().GetDoubleDiceConfig(), c.config);
    EXPECT_EQ(Gifts().CanWatchDoubleDiceVideo(), c.canWatch);
  }
  // A period's empty rule keeps the one in force.
  Gifts().richManGiftVO.DoubleDiceConfig = "2,15";
  Gifts().OpenNewPeriedRichGift("", "A");
  EXPECT_EQ(Gifts().richManGiftVO.DoubleDiceConfig, "2,15");
  Gifts().OpenNewPeriedRichGift("3,10", "B");
  EXPECT_EQ(Gifts().GetDoubleDiceConfig(), (std::array<int32_t, 2>{3, 10}));
}

// The getters must work before any period has been opened: the default rule already allows a first
// video, and an end time that was never set reads as 0 seconds left.
TEST_F(RichManGiftModelTest, FreshInstallHasNoBoosts) {
  EXPECT_FALSE(Gifts().HasGoldRoad());
  EXPECT_EQ(Gifts().GetDoubleDiceEndtime(), 0);
  EXPECT_TRUE(Gifts().CanWatchDoubleDiceVideo());
  EXPECT_EQ(Gifts().GetTodayWatchVideoCount(), 0);
}

TEST_F(RichManGiftModelTest, VideosAreCountedPerLocalDayAndEachAddsItsMinutes) {
  Gifts().OpenNewPeriedRichGift("2,15", "A");
  // Counting a video and adding its time are separate calls, and a watched video needs both. The
  // clock stands still here, so the second 15 minutes go on top of the first: 900 seconds, then
  // 1800.
  for (int video = 1; video <= 2; ++video) {
    ASSERT_TRUE(Gifts().CanWatchDoubleDiceVideo()) << video;
    Gifts().SetTodayWatchVideoCount();
    Gifts().AddDoubleDiceEndtime();
    EXPECT_EQ(Gifts().GetTodayWatchVideoCount(), video);
    EXPECT_EQ(Gifts().GetDoubleDiceEndtime(), 900 * video);
  }
  EXPECT_FALSE(Gifts().CanWatchDoubleDiceVideo()) << "the third video of the day is refused";
  // The next local day starts from 0 before counting.
  SetNow(kNowSeconds + 86400);
  EXPECT_EQ(Gifts().GetTodayWatchVideoCount(), 0);
  EXPECT_TRUE(Gifts().CanWatchDoubleDiceVideo());
  Gifts().SetTodayWatchVideoCount();
  EXPECT_EQ(Gifts().GetTodayWatchVideoCount(), 1);
  // The first element holds the local day as a yyyymmdd number and the second holds that day's
  // count. A stored day other than today makes the count read as 0.
  EXPECT_EQ(Gifts().richManGiftVO.todayWatchVideoNum[0], 20231115);
}

TEST_F(RichManGiftModelTest, DoubleDiceTimeStacksFromTheLaterOfNowAndTheEnd) {
  struct Case {
    const char* name;
    int64_t after;  // seconds after the first video when the second is watched
    int64_t left;   // remaining seconds right after the second
  };
  // The first video ends at 30 minutes. Watching again at 20 minutes moves the end to 60, which
  // leaves 40. At 30 minutes or later nothing remains to build on, so the new 30 minutes run from
  // the current time.
  const Case cases[] = {
      {"10 minutes before the end", 20 * 60, 40 * 60},
      {"at the end itself", 30 * 60, 30 * 60},
      {"after the end: from now", 2 * 3600, 30 * 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetNow(kNowSeconds);
    Gifts().richManGiftVO = RichManGiftVO{};
    Gifts().AddDoubleDiceEndtime();
    EXPECT_EQ(Gifts().GetDoubleDiceEndtime(), 30 * 60);
    SetNow(kNowSeconds + c.after);
    Gifts().AddDoubleDiceEndtime();
    EXPECT_EQ(Gifts().GetDoubleDiceEndtime(), c.left);
    // The record stores an absolute end in epoch seconds, while the getter returns the seconds
    // remaining.
    EXPECT_EQ(Gifts().richManGiftVO.doubleDiceEndtime, kNowSeconds + c.after + c.left);
  }
  SetNow(kNowSeconds + 99999);
  EXPECT_EQ(Gifts().GetDoubleDiceEndtime(), 0) << "never negative";
}

TEST_F(RichManGiftModelTest, OrdersOfTheGoldRoadBuyItForThePeriodAndOthersDoNothing) {
  EventCounter raised(static_cast<int>(UserEventType::RICHMAN_GIFT_GOLDROAD_UPDATE));
  Gifts().OpenNewPeriedRichGift("1,30", "A");
  for (int type : {20, 3, 0}) {
    SCOPED_TRACE(type);
    Gifts().VerifyOrderCallback(Product(type));
    EXPECT_FALSE(Gifts().HasGoldRoad());
    EXPECT_EQ(Server(RichManGiftModel::ServerKey_goldRoadID), "");
  }
  EXPECT_EQ(raised.count, 0);
  // Emptied so that an upload found after the purchase can only come from the purchase itself.
  ServerManager::Instance().UploadQueue().clear();
  Gifts().VerifyOrderCallback(Product(19));
  EXPECT_TRUE(Gifts().HasGoldRoad());
  EXPECT_EQ(Gifts().richManGiftVO.goldRoadPeriodID, "A");
  EXPECT_EQ(Server(RichManGiftModel::ServerKey_goldRoadID), "A");
  EXPECT_FALSE(ServerManager::Instance().UploadQueue().empty()) << "the server prefs go up at once";
  EXPECT_EQ(raised.count, 1);
  // A new period does not inherit it.
  Gifts().OpenNewPeriedRichGift("1,30", "B");
  // Ownership holds only while the stored period ID matches the current one: "A" is still
  // recorded, but the period is now "B".
  EXPECT_FALSE(Gifts().HasGoldRoad());
  Gifts().VerifyOrderCallback(Product(19));
  EXPECT_TRUE(Gifts().HasGoldRoad());
  // The period's clear empties both copies.
  Gifts().ClearPeriedRichGiftData();
  EXPECT_FALSE(Gifts().HasGoldRoad());
  EXPECT_EQ(Gifts().richManGiftVO.DoubleDiceConfig, "1,30");
  EXPECT_EQ(Server(RichManGiftModel::ServerKey_goldRoadID), "");
}

TEST_F(RichManGiftModelTest, LoginRestoresAGoldRoadKnownOnlyToTheServer) {
  struct Case {
    const char* name;
    const char* local;
    const char* server;
    const char* after;
    int raised;
  };
  const Case cases[] = {
      {"reinstall: taken from the server", "", "A", "A", 1},
      {"local value kept", "B", "A", "B", 0},
      {"neither", "", "", "", 0},
  };
  // The server value has to be in place before the sync, and the counter is created per row so
  // each count starts at 0. In the second row the local "B" is kept although the current period is
  // "A": the sync fills an empty local value and does not compare periods.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServerManager::Instance().SaveServerItem(RichManGiftModel::ServerKey_goldRoadID, c.server);
    Gifts().richManGiftVO = RichManGiftVO{};
    Gifts().richManGiftVO.richmanGiftPeriodID = "A";
    Gifts().richManGiftVO.goldRoadPeriodID = c.local;
    EventCounter raised(static_cast<int>(UserEventType::RICHMAN_GIFT_GOLDROAD_UPDATE));
    Gifts().SyncServerGoldRoad();
    EXPECT_EQ(Gifts().richManGiftVO.goldRoadPeriodID, c.after);
    EXPECT_EQ(raised.count, c.raised);
  }
}

TEST_F(RichManGiftModelTest, TheRecordIsSavedInItsFieldOrderAndReadBack) {
  Gifts().OpenNewPeriedRichGift("2,15", "A");
  Gifts().SetTodayWatchVideoCount();
  Gifts().AddDoubleDiceEndtime();
  Gifts().VerifyOrderCallback(Product(19));
  // The end time is 1700000000 plus 15 * 60 seconds. No save is called explicitly, so the setters
  // themselves must write the record. A changed field name or order breaks this comparison.
  const std::string golden =
      R"({"richmanGiftPeriodID":"A","DoubleDiceConfig":"2,15","todayWatchVideoNum":[20231114,1],)"
      R"("doubleDiceEndtime":1700000900,"goldRoadPeriodID":"A"})";
  EXPECT_EQ(engine::PlayerPrefs::GetString("USER_RichManGift"), golden);
  // Wiping the record in memory first proves that InitModel reads the values back from the prefs.
  Gifts().richManGiftVO = RichManGiftVO{};
  Gifts().InitModel();
  EXPECT_EQ(Gifts().richManGiftVO.ToJson(), golden);
  EXPECT_TRUE(Gifts().HasGoldRoad());

  // A broken save is reported and starts from the defaults.
  engine::PlayerPrefs::SetString("USER_RichManGift", "{not json");
  {
    ExpectErrors errors;
    Gifts().InitModel();
    EXPECT_EQ(errors.Count(), 1);
  }
  // Comparing the whole JSON shows that no field keeps its value from before the failed load.
  EXPECT_EQ(Gifts().richManGiftVO.ToJson(), RichManGiftVO{}.ToJson());
  EXPECT_FALSE(Gifts().HasGoldRoad());
}

}  // namespace
}  // namespace yelvo::test
