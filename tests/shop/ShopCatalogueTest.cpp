// The catalogue: rows to products, the full list's sources, the tag list, the shop list's rules, the
// rank order, the banner and the two show lists.
#include <gtest/gtest.h>

#include <variant>

#include "activities/IceBreakerGiftModel.h"
#include "core/SerializableDataList.h"
#include "shop/ProductType.h"
#include "shop/ShopTest.h"
#include "shop/UserADDataModel.h"
#include "support/IceGiftSetup.h"

namespace yelvo::test {
namespace {

class ShopCatalogueTest : public ShopTest {};

TEST_F(ShopCatalogueTest, ARowBecomesAProductByItsThreeRules) {
  IShopItem row = Row(7, 3, "1001|100;2001|0;1004|5");
  row.localPrice = "stale";
  row.packageName = "com.other";
  row.price = "2.99";
  row.file = "null";
  row.specialObtain = "2|1002|21;1|2002|3;1|2003|0;3|5|5";
  row.dailyObtain = "null";
  row.timer = 3600;
  row.ad = -1;
  const ShopVO p = ShopVO::FromShopItem(row);
  EXPECT_EQ(p.localPrice, "2.99") << "the price, not the row's own local price";
  EXPECT_EQ(p.file, "");
  EXPECT_EQ(p.dailyObtain, "");
  EXPECT_EQ(p.staticString, "");
  EXPECT_EQ(p.formType, 0);
  EXPECT_EQ(p.timer, 3600);
  EXPECT_EQ(p.getDiscountTime(), 3600);
  ASSERT_EQ(p.getRewardList().size(), 2u) << "a count of 0 gives no entry";
  EXPECT_EQ(p.getRewardList()[1].id, 1004);
  EXPECT_EQ(p.GetItemNum(1001), 100);
  const auto& special = p.getSpecialRewardList();
  ASSERT_EQ(special.size(), 2u) << "a skin, one item; the empty item and the unknown kind are skipped";
  EXPECT_EQ(special[0].itemType, ItemRewardType::Cosplay);
  EXPECT_EQ(special[0].id, 1002);
  EXPECT_EQ(special[0].itemValue, 21);
  EXPECT_EQ(special[0].num, 1);
  EXPECT_EQ(special[1].itemType, ItemRewardType::None);
  EXPECT_EQ(special[1].num, 3);
  EXPECT_TRUE(p.getDailyRewardList().empty());
  struct Case {
    const char* text;
    size_t entries;
  };
  for (const Case& c : {Case{"", 0}, Case{"null", 0}, Case{"1001|5", 1}, Case{"1001|5;1001|7", 2}, Case{"1001|-3", 0}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShopVO::ParseItemRewards(c.text).size(), c.entries);
  }
}

TEST_F(ShopCatalogueTest, TheFullListComesFromTheServerTheSavedListOrTheLocalTableAndTheReviewSwitchReplacesIt) {
  // No server configuration yet: the local table, rows of this device only, and the bridge is asked.
  const auto& local = Shop().GetAllShopList();
  ASSERT_FALSE(local.empty());
  for (const ShopVO& p : local) EXPECT_EQ(p.device, "android");
  EXPECT_FALSE(Bridge().CallsOf(Orv::NativeBridge::kGooglePayBridge, "requestServerData").empty());
  EXPECT_FALSE(Bridge().CallsOf(Orv::NativeBridge::kGooglePayBridge, "requestGoogleProducts").empty()) << "prices asked";
  {
    // The price request carries every row as the list's table text writes it (floats in their float form).
    Orv::SerializableDataList<ShopVO> table;
    table.list = local;
    table.list.front().price_amount_micros = 0.1f;
    Products().shopList.front().price_amount_micros = 0.1f;
    Bridge().calls.clear();
    Products().loadProducts();
    ASSERT_EQ(Bridge().calls.size(), 1u);
    const auto* sent = std::get_if<std::string>(&Bridge().calls[0].args.at(0));
    ASSERT_NE(sent, nullptr);
    const std::string text = table.ToJson();
    EXPECT_EQ("{\"list\":" + *sent + "}", text);
    EXPECT_EQ(sent->find("0.1000000"), std::string::npos) << *sent;
  }
  EXPECT_EQ(Shop().localJsonShopList.size(), local.size());

  // A saved catalogue wins over the local table in a later run.
  Orv::SerializableDataList<ShopVO> saved;
  saved.list = {ShopVO::FromShopItem(Row(501, 2))};
  engine::PlayerPrefs::SetString(ProductModel::DBShopVOListKey, saved.ToJson());
  Products().shopList.clear();
  Products().DbShopList.clear();
  Products().InitModel();
  EXPECT_EQ(Ids(Shop().GetAllShopList()), std::vector<int>{501});

  // The server's configuration replaces both, and is saved.
  ServeCatalogue({Row(1, 2), Row(2, 2, "1004|5", "ios")});
  EXPECT_EQ(Ids(Shop().GetAllShopList()), (std::vector<int>{1, 2})) << "rows of every device are taken";
  EXPECT_EQ(Shop().GetAllShopList()[0].groupIndex, "g1");
  EXPECT_NE(engine::PlayerPrefs::GetString(ProductModel::DBShopVOListKey, "").find("pay.2"), std::string::npos);

  // The review table closes the door to server configurations for the run.
  Shop().ReloadCheckShopList();
  const std::vector<int> review = Ids(Shop().GetAllShopList());
  EXPECT_EQ(review, (std::vector<int>{1, 4})) << "the pack's review rows of this device";
  ServeCatalogue({Row(9, 2)});
  EXPECT_EQ(Ids(Shop().GetAllShopList()), review);
}

TEST_F(ShopCatalogueTest, TheTagListKeepsAllAndThePlayersTagAndDropsWithdrawnRows) {
  IShopItem whale = Row(3, 2);
  whale.userTag = "whale";
  IShopItem gone = Row(4, -1);
  struct Case {
    const char* tag;
    std::vector<int> ids;
  };
  for (const Case& c : {Case{"natural", {1, 2}}, Case{"whale", {1, 2, 3}}, Case{"no-such-tag", {1, 2}}}) {
    SCOPED_TRACE(c.tag);
    Products().isInitServerShop = false;
    ServeCatalogue({Row(1, 2), Row(2, 7), whale, gone});
    Models().userTagModel->userTagVO->sourceTag = c.tag;
    Models().userTagModel->userTagVO->switchTag = "";
    Shop().ResetReload();
    EXPECT_EQ(Ids(Shop().GetUserTagShopVOList()), c.ids);
    EXPECT_EQ(Ids(Shop().GetShopListByProductType(7)), std::vector<int>{2});
  }
  // The tag switch marks the list: the new tag's products show at the next question.
  Models().userTagModel->switchUserTag("whale", false);
  EXPECT_EQ(Ids(Shop().GetUserTagShopVOList()), (std::vector<int>{1, 2, 3}));
}

TEST_F(ShopCatalogueTest, TheShopListAppliesTheIceGiftAdFreeDailyPackAndMonthCardRules) {
  IShopItem ios = Row(6, 2, "1001|1", "ios");
  ServeCatalogue({Row(1, 2), Row(2, 1), Row(3, 4), Row(4, 7), ios});
  // The limited-time rows of the catalogue never show; the open ice gift's product does.
  EXPECT_EQ(Ids(Shop().GetShopList()), (std::vector<int>{1, 3, 4}));
  testsupport::SetIceGift(true, ShopVO::FromShopItem(Row(99, 1)), kNowSeconds);
  EXPECT_EQ(Ids(Shop().GetShopList()), (std::vector<int>{1, 3, 99})) << "with the ice gift the daily pack hides";
  testsupport::SetIceGift(false);

  Models().userADDataModel->SetRemovedTimestamp(-1);
  EXPECT_EQ(Ids(Shop().GetShopList()), (std::vector<int>{1, 4})) << "ads off for ever: no remove-ads product";
  Models().userADDataModel->SetRemovedTimestamp(kNowSeconds + 3600);
  EXPECT_EQ(Ids(Shop().GetShopList()), (std::vector<int>{1, 3, 4})) << "a finite ad-free time keeps it";
}

TEST_F(ShopCatalogueTest, TheDailyPackBoughtTodayHidesUntilTheNextLocalDay) {
  ServeCatalogue({Row(1, 2), Row(4, 7)});
  Shop().GetShopList();  // the first build of the run sets the day mark
  const int64_t mark = Shop().userShopCacheVo.lastOpenShopMilliTime;
  EXPECT_EQ(mark, kNowSeconds * 1000);
  EXPECT_NE(engine::PlayerPrefs::GetString(ShopDataMode::UserShopCacheKey, "").find("lastOpenShopMilliTime"), std::string::npos);
  Products().addPurchasedShopId(4);
  EXPECT_EQ(Ids(Shop().GetShopList()), std::vector<int>{1}) << "bought today";
  // 22:13 now: two hours later it is the next day.
  engine::Clock::SetNowMillis((kNowSeconds + 7200) * 1000, false);
  EXPECT_EQ(Ids(Shop().GetShopList()), (std::vector<int>{1, 4})) << "a new day clears the mark";
  EXPECT_FALSE(Products().isProductPurchasedByShopId(4));
}

TEST_F(ShopCatalogueTest, MonthCardsShowBySwitchAndConditionAndAtMostThree) {
  struct Case {
    const char* name;
    bool on;
    std::vector<int> kinds;  // product kinds in list order, ids 1, 2, ...
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"off: none stays", false, {17, 2, 17}, {2}},
      {"three keep their places", true, {17, 2, 17, 17}, {1, 2, 3, 4}},
      {"four move to the end, three stay", true, {17, 2, 17, 17, 17, 3}, {2, 6, 1, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ShopVO> list;
    for (size_t i = 0; i < c.kinds.size(); ++i) list.push_back(ShopVO::FromShopItem(Row(static_cast<int>(i) + 1, c.kinds[i])));
    ShopDataMode::MonthCardRule(list, c.on);
    EXPECT_EQ(Ids(list), c.ids);
  }
  // The switch is read through the constants: off in the pack, so the shop list drops the cards.
  ServeCatalogue({Row(1, 2), Row(2, 17)});
  EXPECT_EQ(Ids(Shop().GetShopList()), std::vector<int>{1});
}

TEST_F(ShopCatalogueTest, RankOrderTakesTheFirstRowOfTheTagAtLeastTheTypeAndIosIds) {
  ServeCatalogue({Row(1, 2), Row(2, 2), Row(3, 2), Row(1003, 2, "1001|1", "ios"), Row(1001, 2, "1001|1", "ios")});
  auto& rows = StaticDataManager::GetInstance().shopRankList.list;
  rows.clear();
  IShopRankVO first;
  first.userTag = "natural", first.Type = 2000, first.Rank = "3;9;1";
  IShopRankVO second;
  second.userTag = "natural", second.Type = 1000, second.Rank = "2";
  rows = {first, second};
  const std::vector<ShopVO> all = Shop().GetAllShopList();
  EXPECT_EQ(Ids(Shop().OrderProductListByShopRankConfig(all, 1000)), (std::vector<int>{3, 1}))
      << "a row of type 2000 listed first also answers 1000; unknown ids are skipped";
  EXPECT_TRUE(Shop().OrderProductListByShopRankConfig(all, 3000).empty());
  SDKManager::Instance().platform = "ios";
  EXPECT_EQ(Ids(Shop().OrderProductListByShopRankConfig(all, 1000)), (std::vector<int>{1003, 1001}));
  EXPECT_EQ(ShopDataMode::GetPlatformShopId(15), 1015);
  ASSERT_NE(Shop().GetShopVOById(3), nullptr);
  EXPECT_EQ(Shop().GetShopVOById(3)->id, 1003);
  SDKManager::Instance().platform = "android";
  EXPECT_EQ(Shop().GetShopVOById(3, [](const ShopVO& p) { return p.type == 5; }), nullptr);
}

TEST_F(ShopCatalogueTest, BannerAndShowListsCarryTheirMarkers) {
  IShopItem daily = Row(4, 7);
  daily.recommend = 1;
  IShopItem card = Row(5, 17);
  ServeCatalogue({Row(1, 2), Row(2, 3), daily, card});
  Ranks("4;1;2", "1;2;4;5");
  EXPECT_EQ(Ids(Shop().GetTopBannerList(true)), std::vector<int>{4});
  EXPECT_EQ(Rows(Shop().GetShopShowList(false)), (std::vector<std::string>{"topBannerList", "4", "1", "2", "more"}));
  EXPECT_EQ(Rows(Shop().GetShopShowList(true)), (std::vector<std::string>{"topBannerList", "1", "2", "4"}))
      << "the month card is off by its switch";
  SDKManager::Instance().platform = "ios";
  Products().isInitServerShop = false;
  ServeCatalogue({Row(1001, 2, "1001|1", "ios")});
  Shop().ResetReload();
  EXPECT_EQ(Rows(Shop().GetShopShowList(false)), (std::vector<std::string>{"1001", "reStore", "more"}));
  EXPECT_EQ(Rows(Shop().GetShopShowList(true)), (std::vector<std::string>{"1001", "reStore"}));
  SDKManager::Instance().platform = "android";

  // Without a rank row for the tag the main page is empty, markers and all, and says so.
  Ranks("1", "1", "whale");
  Orv::CallTrace::Clear();
  EXPECT_TRUE(Shop().GetShopShowList(false).empty());
  EXPECT_EQ(Events("g_shopEmpty"), std::vector<std::string>{R"({"shopRank":null,"userTageStr":"natural","type":1000})"});
}

TEST_F(ShopCatalogueTest, ThePacksRowsShowOnBothPagesForEveryTag) {
  for (const char* tag : {"natural", "whale", "cosplayGenerous"}) {
    SCOPED_TRACE(tag);
    Models().userTagModel->userTagVO->sourceTag = tag;
    Shop().ResetReload();
    const auto main = Rows(Shop().GetShopShowList(false));
    ASSERT_GE(main.size(), 5u);
    // The pack recommends no offer of the first days, so the main page opens on the daily pack's own
    // cell; the full page's banner takes every offer.
    EXPECT_EQ(main.front(), "9");
    EXPECT_EQ(main.back(), "more");
    const auto full = Rows(Shop().GetShopShowList(true));
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full.front(), "topBannerList");
    EXPECT_GE(full.size(), main.size());
  }
}

}  // namespace
}  // namespace yelvo::test
