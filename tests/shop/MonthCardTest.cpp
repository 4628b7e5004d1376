// The month card: grades from the shop list, validity and claim states on the server clock read in the
// local zone, the server items and local records, verified purchases and the daily claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/MailModel.h"
#include "core/ConditionCtrl.h"
#include "core/UserEventType.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "server/ServerManager.h"
#include "engine/scene/Layout.h"
#include "shop/MonthCardModel.h"
#include "shop/MonthCardReceiveRewardsViewLogic.h"
#include "shop/MonthCardShopItemLogic.h"
#include "shop/MonthCardViewItemLogic.h"
#include "shop/PayEventData.h"
#include "shop/VerifyResultData.h"
#include "shop/ShopItemLogic.h"
#include "seasonevents/SignInViewLogic.h"
#include "skins/CosplayChoose_GardenActivity.h"
#include "skins/CosplayChoseViewLogic.h"
#include "core/StoryDataManager.h"
#include "shop/ShopTest.h"
#include "skins/CosplayDataModel.h"
#include "support/EventCounter.h"

namespace yelvo::test {
namespace {

// 2023-11-14 00:00:00 UTC.
constexpr int64_t kDayStart = 1699920000;

// Fixture for the month card tests. A test calls ThreeCards first, since Card looks a product up
// in the list built from that catalogue, then sets the time with ServerAt before it buys, because
// finish and claim times are taken from that moment.
class MonthCardTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    SDKManager::Instance().gameConfig["MonthCardSwitch"] = "1";
    // Day counts by grade: grade 0 runs 7 days, grade 1 runs 14 and grade 2 runs 30. The finish
    // times expected below are built on these three numbers.
    SDKManager::Instance().gameConfig["MonthlyCardConfig"] = "7;14;30";
    Models().gameDataModel->InitModel();
    Models().gameDataModel->InitGameVO();
    Models().gameDataModel->gameDataVO->stage = 25;  // past condition 42
    ConditionCtrl::Init();
    ServerManager::Instance().CacheUploadedData = true;
    Models().itemDataModel->InitModel();
  }
  static MonthCardModel& Cards() { return *Models().monthCardModel; }
  // Moves the server time and the engine clock together, so that code reading either one sees the
  // same moment. The engine clock takes milliseconds, hence the factor of 1000.
  static void ServerAt(int64_t seconds) {
    ServerManager::Instance().SetServerTime(seconds);
    engine::Clock::SetNowMillis(seconds * 1000, false);
  }
  // Three cards: 21 at 9.99, 22 at 0.99, 23 at 4.99, each paying 100 x its id coins a day.
  static void ThreeCards(const std::string& special = "") {
    // The ids are deliberately not in price order: 22 at 0.99 becomes grade 0, 23 at 4.99 grade 1
    // and 21 at 9.99 grade 2. A mix-up of id order and grade order therefore shows at once.
    std::vector<IShopItem> rows;
    // Only the first element names std::pair; the list's type is deduced from it and the other two
    // braces convert to it.
    for (auto [id, price] : {std::pair{21, "9.99"}, {22, "0.99"}, {23, "4.99"}}) {
      IShopItem r = Row(id, 17, "1004|" + std::to_string(id));
      r.price = price;
      r.dailyObtain = "1001|" + std::to_string(100 * id);
      // Only the high card can carry a special reward; the other two have none whatever the caller
      // passes.
      r.specialObtain = id == 21 ? special : "";
      rows.push_back(r);
    }
    ServeCatalogue(rows);
    // The model caches its card list, so it must be dropped after a new catalogue is served;
    // otherwise Card would still search the old one.
    Cards().ResetMonthCardShopVoList();
  }
  // Returns a copy, so a test may change ad or discount on it without touching the model's list.
  static ShopVO Card(int id) {
    for (const ShopVO& p : Cards().GetMonthCardShopList())
      if (p.id == id) return p;
    // An unknown id marks the test as failed but does not stop it; the caller goes on with an
    // empty product.
    ADD_FAILURE() << "no card " << id;
    return {};
  }
  // Item 1001 is what dailyObtain pays, so differences of this count measure the daily rewards.
  static int Coins() { return Models().itemDataModel->GetItemNum(1001); }
  // A fresh home with the three cards and the texts, for each case of a view's table.
  void FreshCardsWithTexts() {
    // Tears down and sets up by hand in the middle of a test. The calls stay paired, because the
    // framework's own TearDown closes the last SetUp.
    TearDown();
    SetUp();
    ThreeCards();
    LocalizedLang::InitLocalizationLang();
  }
};

TEST_F(MonthCardTest, GradesAreTheFirstThreeCardsByPrice) {
  ThreeCards();
  // Ascending price, not catalogue order: 0.99, 4.99, 9.99. The position in this list is the
  // grade, so 22 is 0, 23 is 1 and 21 is 2.
  EXPECT_EQ(Ids(Cards().GetMonthCardShopList()), (std::vector<int>{22, 23, 21}));
  EXPECT_EQ(Cards().JudgeMonthCardProGrade(Card(21)), 2);
  EXPECT_EQ(Cards().GetMonthCardItemDataByShopVO(Card(23))->monthCardGrade, 1);
  // A fourth card is beyond the three; the cached list stays until the catalogue forgets it.
  IShopItem fourth = Row(24, 17);
  fourth.price = "0.10";
  std::vector<IShopItem> rows;
  for (int id : {21, 22, 23}) rows.push_back(Row(id, 17));
  rows.push_back(fourth);
  ServeCatalogue(rows);
  // The new catalogue has been served, yet the earlier list is still returned, because nothing has
  // reset the cache.
  EXPECT_EQ(Ids(Cards().GetMonthCardShopList()), (std::vector<int>{22, 23, 21}));
  Cards().ResetMonthCardShopVoList();
  EXPECT_EQ(Cards().GetMonthCardShopList().size(), 3u);
  ShopVO outside;
  outside.id = 24;
  // A product that is not among the three has grade -1 and no record. The other tests dereference
  // the record directly only because their products come from the list.
  EXPECT_EQ(Cards().JudgeMonthCardProGrade(outside), -1);
  EXPECT_EQ(Cards().GetMonthCardItemDataByShopVO(outside), nullptr);
}

TEST_F(MonthCardTest, AFreshPurchaseRunsItsDaysFromTheLocalDayOfPurchase) {
  ThreeCards();
  struct Case {
    const char* name;
    int zoneMinutes;
    int cardId;
    int days;
  } cases[] = {
      {"high card in UTC", 0, 21, 30},
      {"low card two hours east", 120, 22, 7},
      {"middle card five hours west", -300, 23, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ThreeCards();
    engine::Clock::SetTimeZoneOffsetMinutes(c.zoneMinutes);
    const int64_t bought = kDayStart + 15 * 3600;  // 15:00 UTC
    ServerAt(bought);
    const int coins = Coins();
    // The first argument tells a replayed order from a live one. False, a live purchase, opens the
    // receive view, and that view grants the first day.
    Cards().VerifyOrderCallback(false, Card(c.cardId));
    // A reference to the model's own record, so the later checks see each change without fetching
    // it again.
    MonthCardItemData& card = *Cards().GetMonthCardItemDataByShopVO(Card(c.cardId));
    // Local midnight as a UTC time. For 120 minutes east, (900 + 120) / 1440 is 0, which leaves
    // kDayStart - 7200: 22:00 UTC the evening before. For -300 it is kDayStart + 18000, or 05:00
    // UTC. At 15:00 UTC the local date is the same in all three zones.
    const int64_t localMidnight = kDayStart + ((15 * 60 + c.zoneMinutes) / (24 * 60)) * 86400 - c.zoneMinutes * 60;
    EXPECT_EQ(card.lastClaimRewardTime, bought);
    EXPECT_EQ(card.finishTime, localMidnight + c.days * 86400LL);
    // The states used throughout: 1 is not owned or run out, 2 is valid and claimable today, 3 is
    // valid and already claimed today.
    EXPECT_EQ(Cards().JudgeIntradayIsGetReward(card), 3) << "the day of purchase counts as claimed";
    // Only whole days count. A 30-day card bought at 15:00 in UTC ends at a midnight 29 days and 9
    // hours later, which reads as 29.
    EXPECT_EQ(Cards().GetMonthCardRemainDays(card), c.days - 1);
    EXPECT_EQ(Coins() - coins, 100 * c.cardId) << "the first day's reward comes with the receive view";
    ASSERT_EQ(Cards().shownRewardViews.size(), 1u);
    EXPECT_TRUE(Cards().shownRewardViews[0].dailyReward);
    // Just before and after the next local midnight.
    ServerAt(localMidnight + 86400 - 1);
    EXPECT_EQ(Cards().JudgeIntradayIsGetReward(card), 3);
    ServerAt(localMidnight + 86400);
    EXPECT_EQ(Cards().JudgeIntradayIsGetReward(card), 2);
    // The finish time itself is inclusive, and one second later the card has run out. The 7-day
    // card is thus still claimable at the very midnight that ends its seventh day.
    ServerAt(card.finishTime);
    EXPECT_EQ(Cards().JudgeIntradayIsGetReward(card), 2) << "valid up to and at its finish time";
    ServerAt(card.finishTime + 1);
    EXPECT_EQ(Cards().JudgeIntradayIsGetReward(card), 1);
    EXPECT_EQ(Cards().GetMonthCardRemainDays(card), 0);
  }
}

TEST_F(MonthCardTest, ABuyWhileValidExtendsWithoutADailyReward) {
  ThreeCards();
  ServerAt(kDayStart + 15 * 3600);
  Cards().VerifyOrderCallback(false, Card(21));
  MonthCardItemData& card = *Cards().GetMonthCardItemDataByShopVO(Card(21));
  // Copied as values, because card refers to the live record that the second purchase is about to
  // change.
  const int64_t finish = card.finishTime, claim = card.lastClaimRewardTime;
  ServerAt(kDayStart + 10 * 86400);
  const int coins = Coins();
  Cards().VerifyOrderCallback(false, Card(21));
  // The new 30 days are added to the old finish time, not to the tenth day on which the card is
  // bought again, so the days still left are kept.
  EXPECT_EQ(card.finishTime, finish + 30 * 86400);
  // The extension leaves the claim time alone, so it neither uses up nor renews today's claim.
  EXPECT_EQ(card.lastClaimRewardTime, claim);
  EXPECT_EQ(Coins(), coins);
  // The second purchase still opens a receive view, but without the daily part; that is why the
  // coins did not move.
  EXPECT_FALSE(Cards().shownRewardViews.back().dailyReward);
  EXPECT_EQ(card.totalBuyCount, 2);
  // The server item holds both times as "claim;finish", in that order. The reading test further
  // down depends on the same layout.
  EXPECT_EQ(ServerManager::Instance().GetServerItem(MonthCardModel::MonthCardHeightItemKey),
            std::to_string(claim) + ";" + std::to_string(finish + 30 * 86400));
}

TEST_F(MonthCardTest, AReplayedOrderPaysTheDayMailsItAndGivesTheFirstSkinNotOwned) {
  struct Case {
    const char* name;
    bool owned;  // the skin of slot 1002 is owned already
    bool valid;  // the card was valid before
    int coins;
  } cases[] = {
      {"fresh card, skin not owned", false, false, 2100},
      {"fresh card, skin owned", true, false, 2100},
      {"valid card", false, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The special reward names slot 1002 and skin 21 in its last two fields, the pair checked at
    // the end of each case.
    ThreeCards("2|1002|21");
    ServerAt(kDayStart + 3600);
    if (c.owned) Models().cosplayDataModel->SaveCosplaySlotOwn(1002, {21});
    // Makes the card valid by writing its finish time directly, so no earlier purchase adds coins,
    // mail or a skin to what is measured.
    if (c.valid) Cards().GetMonthCardItemDataByShopVO(Card(21))->finishTime = kDayStart + 5 * 86400;
    const int coins = Coins();
    const size_t mails = Models().mailModel->userMailVO.iMailVOList_Activity.size();
    Cards().VerifyOrderCallback(true, Card(21));
    // A card that was not valid pays its first day, 100 x 21 = 2100. A valid one is only extended
    // and pays nothing, though the mail and the skin still come.
    EXPECT_EQ(Coins() - coins, c.coins);
    EXPECT_EQ(Models().mailModel->userMailVO.iMailVOList_Activity.size(), mails + 1);
    EXPECT_TRUE(Cards().shownRewardViews.empty()) << "a replayed order opens no view";
    EXPECT_FALSE(Models().cosplayDataModel->isCosplayLock(1002, 21)) << "given, or owned before";
    // A null list counts as no skins. The size must be exactly 1 in each case, so a skin owned
    // before is not stored a second time.
    const std::vector<int32_t>* owned = Models().cosplayDataModel->GetSlotCosplayIds(1002);
    EXPECT_EQ(owned ? owned->size() : 0u, 1u);
  }
}

TEST_F(MonthCardTest, TheDailyClaimPaysOncePerLocalDay) {
  ThreeCards();
  ServerAt(kDayStart + 3600);
  // Replayed, so no receive view opens; the first day is still granted and the card is left
  // claimed for today.
  Cards().VerifyOrderCallback(true, Card(22));
  MonthCardItemData& card = *Cards().GetMonthCardItemDataByShopVO(Card(22));
  EventCounter refreshed(static_cast<int>(UserEventType::MONTH_CARD_UPDATE_ITEM_SHOW));
  EXPECT_FALSE(Cards().ClaimDailyReward(Card(22))) << "the day of purchase is claimed";
  // One minute into the next day, less than 24 hours after the purchase, and already claimable.
  ServerAt(kDayStart + 86400 + 60);
  EXPECT_TRUE(Cards().JudgeHaveCanCliamReward());
  const int coins = Coins();
  // Cleared here so that the events compared below come from the claims alone and not from the
  // purchase.
  Orv::CallTrace::Clear();
  EXPECT_TRUE(Cards().ClaimDailyReward(Card(22)));
  EXPECT_FALSE(Cards().ClaimDailyReward(Card(22))) << "a second tap pays nothing";
  // The coins were read before both calls, so 100 x 22 = 2200 shows that the pair paid exactly
  // once. The single refresh and the claim count of 1 say the same; the purchase day is not
  // counted as a claim.
  EXPECT_EQ(Coins() - coins, 2200);
  EXPECT_EQ(refreshed.count, 1);
  EXPECT_EQ(card.totalCliamCount, 1);
  // The claim day is the number of whole days left: 7 days less 1 day and 1 minute leaves 5 days
  // and 23:59, so 5. The sum is the total claim count after this claim.
  EXPECT_EQ(Events("g_monthlycard"), std::vector<std::string>{R"({"g_claim_type":1,"g_claim_day":5,"g_claim_sum":1})"});
  // The local record is stored under the base key plus the grade digit, here 0 for the cheapest
  // card, and it is written by the claim itself.
  EXPECT_EQ(Cards().GetItem(std::string(MonthCardModel::MonthCardDBSaveDataKey) + "0").value_or(""), card.ToJson());
  EXPECT_FALSE(Cards().JudgeHaveCanCliamReward());
}

TEST_F(MonthCardTest, TheDisplayOrderIsClaimableThenNotOwnedThenClaimed) {
  ThreeCards();
  ServerAt(kDayStart + 3600);
  Cards().VerifyOrderCallback(true, Card(21));  // high: claimed today
  Cards().VerifyOrderCallback(true, Card(23));  // middle: claimed today
  // Nothing is claimable, so the card not owned leads. The two claimed ones follow by grade, 23
  // before 21, although 21 was bought first.
  EXPECT_EQ(Ids(Cards().GetMonthCardViewShopList()), (std::vector<int>{22, 23, 21}));
  ServerAt(kDayStart + 86400 + 60);
  Cards().ClaimDailyReward(Card(23));
  // On the next day 21 is claimable and moves to the front, 22 is still not owned, and 23 falls to
  // the end once it is claimed.
  EXPECT_EQ(Ids(Cards().GetMonthCardViewShopList()), (std::vector<int>{21, 22, 23}));
}

TEST_F(MonthCardTest, TheCardsAreReadFromTheirRecordsAndServerItems) {
  struct Case {
    const char* name;
    const char* item;
    int64_t claim, finish;
  } cases[] = {
      {"two integers", "100;200", 100, 200},
      {"absent", nullptr, 5, 6},
      {"one integer", "100", 5, 6},
      {"not integers", "a;b", 5, 6},
      {"three parts", "1;2;3", 5, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectErrors quiet;
    // The local record of grade 1 gives claim 5 and finish 6. A server item that parses replaces
    // these two times; one that does not leaves them standing.
    Cards().SaveItem(std::string(MonthCardModel::MonthCardDBSaveDataKey) + "1",
                     R"({"monthCardGrade":1,"lastClaimRewardTime":5,"finishTime":6,"remainingTime":0,"totalBuyCount":3,"totalCliamCount":4})");
    if (c.item) ServerManager::Instance().SaveServerItem(MonthCardModel::MonthCardMiddleItemKey, c.item);
    // Blanked so that the values checked can only come from what InitModel reads.
    Cards().monthCardMiddleItemData = {};
    Cards().InitModel();
    EXPECT_EQ(Cards().monthCardMiddleItemData.lastClaimRewardTime, c.claim);
    EXPECT_EQ(Cards().monthCardMiddleItemData.finishTime, c.finish);
    // The server item carries no counts, so the purchase count comes from the local record in each
    // case.
    EXPECT_EQ(Cards().monthCardMiddleItemData.totalBuyCount, 3);
    // Reset after the case rather than before it, so an item saved by one case cannot reach the
    // next; the absent case relies on this.
    TearDown();
    SetUp();
  }
}

TEST_F(MonthCardTest, ANegativeCountInTheRecordReadsAsZero) {
  struct Case {
    int32_t buys, claims;
    int errors;
  } cases[] = {{-2, 4, 1}, {3, -1, 1}, {-5, -5, 2}, {0, 0, 0}};
  // Each negative count is raised to 0 and logs one error of its own, so -5 and -5 give two. Zero
  // is a valid count and logs nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.buys) + " " + std::to_string(c.claims));
    Cards().SaveItem(std::string(MonthCardModel::MonthCardDBSaveDataKey) + "2",
                     R"({"monthCardGrade":2,"lastClaimRewardTime":5,"finishTime":6,"remainingTime":0,"totalBuyCount":)" +
                         std::to_string(c.buys) + R"(,"totalCliamCount":)" + std::to_string(c.claims) + "}");
    Cards().monthCardHeightItemData = {};
    // Declared after the record is saved and just before it is read, so the count covers the
    // errors of the read.
    ExpectErrors logged;
    Cards().InitModel();
    EXPECT_EQ(Cards().monthCardHeightItemData.totalBuyCount, std::max(c.buys, 0));
    EXPECT_EQ(Cards().monthCardHeightItemData.totalCliamCount, std::max(c.claims, 0));
    EXPECT_EQ(Cards().monthCardHeightItemData.finishTime, 6) << "the rest of the record stands";
    EXPECT_EQ(logged.Count(), c.errors);
  }
}

TEST_F(MonthCardTest, AMissingOrBrokenDayCountRunsThirtyDays) {
  struct Case {
    const char* config;
    int grade, days;
  } cases[] = {{"7;14;30", 0, 7}, {"7;14", 2, 30}, {"7;x;30", 1, 30}, {"", 1, 30}};
  // The fallback applies to a single entry, not to the whole setting: "7;14" has no entry for
  // grade 2, and "7;x;30" has one for grade 1 that is not a number. An empty setting falls back as
  // well.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config);
    ExpectErrors quiet;
    SDKManager::Instance().gameConfig["MonthlyCardConfig"] = c.config;
    StaticDataManager::GetInstance().isServerConfigUpdate = false;  // the remote values are read again
    EXPECT_EQ(MonthCardModel::ValidDays(c.grade), c.days);
  }
}

TEST_F(MonthCardTest, TheReceiveViewGrantsOnOpeningAndShowsItsPanels) {
  ASSERT_NE(engine::Layout::Load("Prefab/Shop/MonthCardReceiveRewardsView"), nullptr);
  EXPECT_TRUE(engine::Layout::ErrorsOf("Prefab/Shop/MonthCardReceiveRewardsView").empty());
  struct Case {
    const char* name;
    bool purchase, daily;
    // Ad-free time in seconds: 30 * 86400 shows as 30 days, -1 means for ever and shows no day
    // count, and 0 hides the node.
    int ad;
    int coins;
    bool adsNode, adsDays;
  } cases[] = {
      {"both panels, thirty ad-free days", true, true, 30 * 86400, 2100, true, true},
      {"ad-free for ever", true, false, -1, 0, true, false},
      {"the daily panel alone", false, true, 0, 2100, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshCardsWithTexts();
    ShopVO card = Card(21);
    card.ad = c.ad;
    const int coins = Coins();
    // The coins must arrive during this call, before any button is touched. With daily false
    // nothing is granted, even though the purchase panel shows.
    Cards().ShowMonthCardRewardView({card, c.purchase, c.daily, {}});
    auto* view = Find<MonthCardReceiveRewardsViewLogic>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Coins() - coins, c.coins) << "the opening grants the first day";
    EXPECT_EQ(view->purchaseRewardPanel->activeSelf(), c.purchase);
    EXPECT_EQ(view->dailyRewardPanel->activeSelf(), c.daily);
    EXPECT_EQ(view->removeAdsNode->activeSelf(), c.adsNode);
    if (c.adsDays) {
      EXPECT_EQ(view->removeAdsText->text, "<size=36>30</size><size=28> days</size>");
    }
    if (c.purchase) {
      engine::GameObject* gems = view->purchaseRewardPanel->FindDeep("diamondsNode");
      ASSERT_NE(gems, nullptr);
      EXPECT_TRUE(gems->activeSelf());
      // The number comes from the purchase reward "1004|21". Item 1001 is not part of it, so the
      // gold node of this panel stays hidden.
      EXPECT_EQ(gems->transform().Find("rewardNumText")->GetComponent<engine::Text>()->text, "x21");
      EXPECT_FALSE(view->purchaseRewardPanel->FindDeep("goldNode")->activeSelf());
    }
    if (c.daily) {
      EXPECT_EQ(view->dailyRewardPanel->FindDeep("goldNode")->transform().Find("rewardNumText")->GetComponent<engine::Text>()->text,
                "x2100");
    }
    // Created only once the view is open, so that it counts the update sent by closing and nothing
    // earlier.
    EventCounter updates(static_cast<int>(UserEventType::MONTH_CARD_UPDATE_ITEM_SHOW));
    view->OnClickCloseBtn();
    Step(2);
    EXPECT_EQ(Find<MonthCardReceiveRewardsViewLogic>(), nullptr);
    EXPECT_EQ(updates.count, 1) << "every card cell refreshes";
  }
}

TEST_F(MonthCardTest, AVerifiedOrderPaysTheFirstDayOnTopOfTheServersCounts) {
  // The reply's counts are the server's; the card's first day is the game's own grant and must survive
  // them, live (through the receive view) and replayed.
  for (bool replayed : {false, true}) {
    SCOPED_TRACE(replayed ? "replayed" : "live");
    TearDown();
    SetUp();
    ThreeCards();
    ServerAt(kDayStart + 15 * 3600);
    PayEventData order;
    order.hasShopVO = true;
    order.shopVO = Card(22);
    order.isSuccess = true;
    order.hasPayCallbackData = true;
    order.payCallbackData.orderId = "M1";
    order.payCallbackData.productId = order.shopVO.payId;
    order.payCallbackData.consumeCache = replayed;
    VerifyResultData reply;
    reply.serverBackData.code = 200;
    // These are totals, not amounts to add: after the reply the player has 500 of item 1001 and 22
    // of item 1004.
    reply.serverBackData.data = R"({"items":{"1001":500,"1004":22}})";
    reply.completeData = order;
    Shop().VerifyOrderSuccessCallback(reply);
    EXPECT_EQ(Models().itemDataModel->GetItemNum(1004), 22) << "the purchase reward, counted by the server";
    // The order of steps matters here. If the first day were granted before the server's totals
    // were written, they would overwrite it and leave 500 instead of 2700.
    EXPECT_EQ(Coins(), 500 + 2200) << "the server's coins and the first day's";
    EXPECT_EQ(Cards().JudgeIntradayIsGetReward(*Cards().GetMonthCardItemDataByShopVO(Card(22))), 3);
  }
}

TEST_F(MonthCardTest, TheCardFaceFollowsTheGradeAndTheClaimState) {
  ASSERT_NE(engine::Layout::Load("Prefab/Shop/MonthCardShopItem"), nullptr);
  EXPECT_TRUE(engine::Layout::ErrorsOf("Prefab/Shop/MonthCardShopItem").empty());
  struct Case {
    const char* name;
    int cardId;
    bool bought;
    int ad;
    int state;
    const char* background;
    const char* heap;
    bool redSign, blueSign, adsNote, daysShown;
  } cases[] = {
      {"a low card not owned, gems first", 22, false, 30 * 86400, 1, "ui_monthcard_item_low_bg", "ui_monthcard_coinheap_low_diamond",
       false, false, true, false},
      {"a middle card owned and claimed today", 23, true, 30 * 86400, 3, "ui_monthcard_item_middle_bg2",
       "ui_monthcard_coinheap_middle_diamond", true, false, false, true},
      {"a high card owned and claimed today", 21, true, 0, 3, "ui_monthcard_item_height_bg2", "ui_monthcard_coinheap_height_diamond",
       false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshCardsWithTexts();
    ServerAt(kDayStart + 15 * 3600);
    if (c.bought) {
      Cards().VerifyOrderCallback(false, Card(c.cardId));
      // A live purchase opens the receive view; it is closed before the cell is built, so only the
      // cell is left to answer the later events.
      if (auto* v = Find<MonthCardReceiveRewardsViewLogic>()) v->CloseView();
    }
    engine::GameObject* obj = engine::Layout::Instantiate("Prefab/Shop/MonthCardShopItem");
    ASSERT_NE(obj, nullptr);
    auto* cell = obj->GetComponent<MonthCardShopItemLogic>();
    ShopVO product = Card(c.cardId);
    product.ad = c.ad;
    product.discount = c.cardId == 21 ? 30 : 0;
    // The cell needs its product before Init. Init alone leaves cardState at 0, so the first
    // drawing here comes from the explicit UpdateView.
    cell->set_data(product);
    cell->Init();
    EXPECT_EQ(cell->cardState, 0) << "no owning view yet: nothing drawn";
    cell->UpdateView();
    EXPECT_EQ(cell->cardState, c.state);
    engine::GameObject* discount = cell->bgNodeList[2]->FindDeep("discountSignBg");
    ASSERT_NE(discount, nullptr);
    EXPECT_EQ(discount->activeSelf(), product.discount >= 1) << "the badge only with a discount";
    if (product.discount >= 1) {
      EXPECT_EQ(discount->FindDeep("discountText")->GetComponent<engine::Text>()->text,
                "30% " + LocalizedLang::GetUIValueByKey(std::string("Shop_Off")));
    }
    ASSERT_EQ(cell->bgNodeList.size(), 3u);
    // The last of the three background nodes is the one in use for each grade shown here; the
    // grade and ownership change the sprite, not the node.
    EXPECT_EQ(cell->curBgNode.Get(), cell->bgNodeList[2].Get());
    EXPECT_TRUE(cell->bgNodeList[2]->activeSelf());
    EXPECT_FALSE(cell->bgNodeList[0]->activeSelf());
    EXPECT_FALSE(cell->bgNodeList[1]->activeSelf());
    // The daily reward items are built under the node of the current state, so the coins below
    // have to be looked for under that same node.
    EXPECT_EQ(cell->rewardItemParentNode.Get(), c.state == 1 ? cell->monthCardNoBuyShowNode.Get() : cell->monthCardReceiveShowNode.Get());
    EXPECT_EQ(cell->monthCardBg->sprite.name(), c.background);
    EXPECT_EQ(cell->purchaseRewardImage->sprite.name(), c.heap);
    EXPECT_EQ(cell->redSignBg->activeSelf(), c.redSign);
    EXPECT_EQ(cell->blueSignBg->activeSelf(), c.blueSign);
    // The ad-free note belongs to a card not yet owned. The middle card has ad-free days too, but
    // once owned it shows its days left instead.
    EXPECT_EQ(cell->removeADsRewardNode->activeSelf(), c.adsNote);
    EXPECT_EQ(cell->remainADsText->gameObject().activeSelf(), c.daysShown);
    EXPECT_EQ(cell->buyBtn->activeSelf(), c.state == 1);
    EXPECT_EQ(cell->receivedBtn->activeSelf(), c.state == 3);
    EXPECT_EQ(cell->purchaseRewardNumText->text, std::to_string(c.cardId));
    engine::GameObject* face = c.state == 1 ? cell->monthCardNoBuyShowNode.Get() : cell->monthCardReceiveShowNode.Get();
    engine::GameObject* coins = face->FindDeep("goldNode");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->activeSelf());
    // Here the amount is a bare number; the receive view puts an "x" before it.
    EXPECT_EQ(coins->transform().Find("rewardNumText")->GetComponent<engine::Text>()->text, std::to_string(100 * c.cardId));
    if (c.state == 3) {
      const int days = Cards().GetMonthCardRemainDays(*Cards().GetMonthCardItemDataByShopVO(product));
      // One space on each side of the count (the day words begin with their own blank).
      EXPECT_EQ(cell->remainADsText->text, "Days left: " + std::to_string(days) + (days <= 1 ? " day" : " days"));
      EXPECT_EQ(cell->receivedBtnText->text, "Claimed");
    }
    if (c.state == 1) {
      Orv::CallTrace::Clear();
      cell->OnClickBuyBtn();
      const std::vector<std::string> clicks = Events("shop");
      ASSERT_EQ(clicks.size(), 1u);
      EXPECT_NE(clicks[0].find("\"action\":\"clickProduct\""), std::string::npos) << clicks[0];
    }
    // The next local day the card can be claimed: the claim pays once and the face turns to claimed.
    if (c.bought) {
      ServerAt(kDayStart + 86400 + 15 * 3600);
      // The cell does not follow the clock by itself in this test; the event makes it work out its
      // state again, from 3 to 2.
      Orv::EventManager::Instance().DispatchEvent(UserEventType::MONTH_CARD_UPDATE_ITEM_SHOW);
      EXPECT_EQ(cell->cardState, 2);
      EXPECT_TRUE(cell->receiveBtn->activeSelf());
      const int coinsBefore = Coins();
      // Two taps in a row: the first claims the day, and the second finds it claimed and pays
      // nothing.
      cell->OnClickReceiveBtn();
      cell->OnClickReceiveBtn();
      EXPECT_EQ(Coins() - coinsBefore, 100 * c.cardId);
      EXPECT_EQ(cell->cardState, 3) << "the claim's update redraws the face";
    }
    // The test created this object itself, so it removes it before the next case rebuilds the
    // home.
    engine::DestroyImmediate(obj);
  }
}

// The sign-in's banner: one MonthCardViewItemLogic page a card, in display order (claimable, not owned,
// claimed); it opens on a claimable card and stays there, else it turns every "BannerConfig" seconds and
// wraps. A claim on a page pays once and rebuilds the banner; a purchase from it names the sign-in.
class MonthCardSignInBannerTest : public MonthCardTest {
 protected:
  static SignInViewLogic* OpenSignIn() {
    Orv::ViewManager::Instance().ShowView<SignInViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
    Step(3);
    return Find<SignInViewLogic>();
  }
  // The banner's live pages by the product they show.
  static MonthCardViewItemLogic* Page(SignInViewLogic& view, int productId) {
    // The list may also hold cells that are switched off, so only one active in the hierarchy
    // counts. Null means that no live page shows the product.
    for (MonthCardViewItemLogic* p : view.pageListView->gameObject().GetComponentsInChildren<MonthCardViewItemLogic>())
      if (p->gameObject().activeInHierarchy() && p->data().id == productId) return p;
    return nullptr;
  }
  // The banner turned to the product's page (the list makes cells only around the page shown).
  static MonthCardViewItemLogic* TurnTo(SignInViewLogic& view, int productId) {
    // The page passed here counts from 1, so index 0 is asked for as page 1, whereas
    // CurrentMonthCardPage counts from 0.
    for (size_t i = 0; i < view.monthCardProList.size(); ++i)
      if (view.monthCardProList[i].id == productId) view.pageListView->FlipPageLeftRight(false, static_cast<int>(i) + 1);
    Step(20);
    return Page(view, productId);
  }
  // Reads the view's product list and not its cells, so it gives the whole order even though only
  // nearby pages exist.
  static std::vector<int> Shown(const SignInViewLogic& view) {
    std::vector<int> ids;
    for (const ShopVO& p : view.monthCardProList) ids.push_back(p.id);
    return ids;
  }
};

TEST_F(MonthCardSignInBannerTest, TheLayoutsLoadWithoutErrors) {
  for (const char* path : {"Prefab/Shop/MonthCardViewItem", "Prefab/Shop/MonthCardShopItem", "Prefab/SignIn/SignInView"}) {
    SCOPED_TRACE(path);
    ASSERT_NE(engine::Layout::Load(path), nullptr);
    EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty());
  }
}

TEST_F(MonthCardSignInBannerTest, ThePagesFollowTheClaimStatesAndTurnOnlyWithoutAClaim) {
  FreshCardsWithTexts();
  // The middle card bought yesterday: claimable today, so its page comes first and the banner stays.
  ServerAt(kDayStart - 86400 + 15 * 3600);
  Cards().VerifyOrderCallback(false, Card(23));
  if (auto* v = Find<MonthCardReceiveRewardsViewLogic>()) v->CloseView();
  ServerAt(kDayStart + 15 * 3600);
  SignInViewLogic* view = OpenSignIn();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->monthCardNode->activeSelf());
  // Only 23 is owned, and yesterday's purchase makes it claimable today. The two cards not owned
  // follow by grade, 22 and then 21.
  EXPECT_EQ(Shown(*view), (std::vector<int>{23, 22, 21}));
  EXPECT_FALSE(SignInViewLogic::_canAutoFilpPage);
  MonthCardViewItemLogic* middle = Page(*view, 23);
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->parentLogic().Get(), view) << "the page's owner is the sign-in";
  EXPECT_EQ(middle->cardState, 2);
  EXPECT_TRUE(middle->receiveBtn->activeSelf());
  EXPECT_EQ(middle->monthCardBg->sprite.name(), "ui_monthcard_item_middle_bg2");
  EXPECT_TRUE(middle->redSignBg->activeSelf());
  for (int i = 0; i < 4; ++i) Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  Step(10);
  EXPECT_EQ(view->CurrentMonthCardPage(), 0) << "a claimable card holds the banner";

  // The claim on the page pays once; the banner is rebuilt with the claimed card last, and turns.
  const int coins = Coins();
  // Both taps come before the next Step and must pay 100 x 23 = 2300 once between them.
  middle->OnClickReceiveBtn();
  middle->OnClickReceiveBtn();
  Step(2);
  EXPECT_EQ(Coins() - coins, 2300);
  EXPECT_EQ(Shown(*view), (std::vector<int>{22, 21, 23}));
  EXPECT_TRUE(SignInViewLogic::_canAutoFilpPage);
  const int pages = static_cast<int>(view->monthCardProList.size());
  const int interval = static_cast<int>(view->_configFilpPageTime);
  EXPECT_EQ(interval, 5) << "the pack's BannerConfig";
  // Starts with the page shown now. Three turns are then recorded, one for each card, so the last
  // one has to wrap back to 0.
  std::vector<int> seen{view->CurrentMonthCardPage()};
  for (int turn = 0; turn < pages; ++turn) {
    // One event stands for one second. With an interval of 5, four ticks must leave the page alone
    // and the fifth turns it. Ticks sent while the banner was held must not count, or the first
    // turn would come too early.
    for (int s = 1; s < interval; ++s) Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
    Step(2);
    EXPECT_EQ(view->CurrentMonthCardPage(), seen.back()) << "no turn before the interval";
    Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
    Step(20);
    seen.push_back(view->CurrentMonthCardPage());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0})) << "a turn every interval, from the last page to the first";

  // Buying the low card from its page: the purchase is counted from the sign-in.
  MonthCardViewItemLogic* low = Page(*view, 22);
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(low->cardState, 1);
  EXPECT_TRUE(low->buyBtn->activeSelf());
  low->OnClickBuyBtn();
  // The tap stores the view the purchase was started from. The verified order below is reported
  // with that scene, so the tap has to come first.
  EXPECT_EQ(Cards().buyFormViewLogic.Get(), view);
  Orv::CallTrace::Clear();
  Cards().VerifyOrderCallback(false, Card(22));
  const std::vector<std::string> bought = Events("g_monthlycard");
  ASSERT_FALSE(bought.empty());
  EXPECT_NE(bought.back().find("\"g_buy_scene\":1"), std::string::npos) << bought.back();
}

TEST_F(MonthCardSignInBannerTest, ASkinPreviewOpensTheGardenChooserAndHidesTheViewUntilItCloses) {
  // Gives the high card a skin to preview: slot 2003, skin 3. The other two cards have none, so
  // the test turns to the page of 21.
  ThreeCards("2|2003|3");
  LocalizedLang::InitLocalizationLang();
  StoryDataManager::GetInstance().LoadSlotCosplayData(2);
  ServerAt(kDayStart + 15 * 3600);
  SignInViewLogic* view = OpenSignIn();
  ASSERT_NE(view, nullptr);
  MonthCardViewItemLogic* high = TurnTo(*view, 21);
  ASSERT_NE(high, nullptr);
  ASSERT_TRUE(high->cosplayRewardVO.has_value());
  ASSERT_TRUE(high->cosplayNode->activeSelf()) << "the skin not owned is shown";
  EXPECT_EQ(high->cosplayIconImage->sprite.name(), "pic_r2_garden_3");
  // Set to true beforehand, so that finding it false after the tap shows that the preview stopped
  // the turning.
  ShopItemLogic::_autoFilpPage = true;
  Orv::CallTrace::Clear();
  high->OnClickPreviewBtn();
  // The cast gives null when the chooser was opened with another kind of context, so this also
  // checks the type.
  auto garden = std::dynamic_pointer_cast<CosplayChoose_GardenActivity>(CosplayChoseViewLogic::lastData);
  ASSERT_NE(garden, nullptr) << "the chooser opens in its garden context";
  EXPECT_EQ(garden->slotId, 2003);
  EXPECT_EQ(garden->previewCosplayId, 3);
  EXPECT_FALSE(garden->unlock);
  EXPECT_TRUE(garden->isFocus);
  EXPECT_TRUE(view->isHide) << "the sign-in steps aside for the preview";
  EXPECT_FALSE(ShopItemLogic::_autoFilpPage);
  EXPECT_EQ(Events("g_monthlycard"), (std::vector<std::string>{"{\"g_preview_open\":1}"}));
  ASSERT_TRUE(garden->closeCallBack);
  // Calls the close callback directly in place of closing the chooser. It must undo both effects
  // of the preview: the hidden view and the stopped turning.
  garden->closeCallBack(0);
  EXPECT_FALSE(view->isHide);
  EXPECT_TRUE(ShopItemLogic::_autoFilpPage);
  EXPECT_EQ(Events("g_monthlycard").back(), "{\"g_preview_close\":1}");

  // Once the slot owns the skin there is nothing to preview.
  Models().cosplayDataModel->SaveCosplaySlotOwn(2003, {3});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MONTH_CARD_UPDATE_ITEM_SHOW);
  Step(2);
  // The update rebuilds the banner, so the page is looked up again instead of using the earlier
  // pointer.
  high = TurnTo(*view, 21);
  ASSERT_NE(high, nullptr);
  EXPECT_FALSE(high->cosplayNode->activeSelf());
  // Cleared first, because the earlier preview left its context here; a null after the tap then
  // proves that nothing was opened.
  CosplayChoseViewLogic::lastData.reset();
  high->OnClickPreviewBtn();
  EXPECT_EQ(CosplayChoseViewLogic::lastData, nullptr);
}

}  // namespace
}  // namespace yelvo::test
