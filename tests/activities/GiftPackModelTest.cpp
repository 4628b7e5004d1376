// The gift-pack models on the real activity base: a record of kind 2 names its product by "id", the
// pack is on sale for the product's timer from adoption, one pack at a time, the overdue rule, the
// purchased mark; and the strategy offers' device-made periods.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/ActivityTest.h"
#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonPropGiftModel.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Time.h"
#include "platform/UserTagModel.h"
#include "shop/ProductModel.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;
ObjectManager& PackModels() { return ObjectManager::GetInstance(); }

class GiftPackModelTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    StaticDataManager::GetInstance().IsLoadFinish(true);
    if (!PackModels().userTagModel->userTagVO) PackModels().userTagModel->userTagVO = std::make_shared<UserTagVO>();
    for (CommonActivityGiftBaseModel* m : Packs()) {
      if (m->activityDataKey.empty()) m->InitModel();
      m->activityDataVo = ActivityDataVO();
      m->activityStatus = ActivityStatus::NONE;
      m->curComGiftProduct.reset();
    }
    Product(7001, ProductType::GOLD, 3600);
    Product(7002, ProductType::GIFTPACK, 200000);
    Product(7003, ProductType::PREFERENTIAL_GIFT_GOLD, 7200);
    for (int id : {7001, 7002, 7003}) ProductModel::Instance().removePurchasedShopId(id);
  }

  static std::vector<CommonActivityGiftBaseModel*> Packs() {
    return {PackModels().commonGoldGiftModel.get(), PackModels().commonDiamondGiftModel.get(),
            PackModels().commonPropGiftModel.get(), PackModels().commonMixtureGiftModel.get(),
            PackModels().commonStrategyGiftGoldModel.get(), PackModels().commonStrategyGiftDiamondModel.get()};
  }
  static CommonGoldGiftModel& Gold() { return *PackModels().commonGoldGiftModel; }
  static CommonDiamondGiftModel& Diamond() { return *PackModels().commonDiamondGiftModel; }
  static void Product(int id, ProductType type, int timer) {
    auto& all = PackModels().shopDataModel->GetAllShopList();
    std::erase_if(all, [id](const ShopVO& p) { return p.id == id; });
    ShopVO p;
    p.id = id;
    p.type = static_cast<int>(type);
    p.userTag = "all";
    p.timer = timer;
    all.push_back(p);
    PackModels().shopDataModel->ResetReload();
  }
  // A pack record naming its product, its server times relative to now.
  static Json Pack(const std::string& id, const std::string& type, const Json& productId, int64_t begin = -10,
                   int64_t end = 100000) {
    Json r = Record(id, type, begin, end, 2);
    r["parameters"] = productId.is_null() ? Json::object() : Json{{"id", productId}};
    return r;
  }
  static void SetNow(int64_t offset) { engine::Clock::SetNowMillis((kNow + offset) * 1000, false); }
};

TEST_F(GiftPackModelTest, AdoptionStartsThePackForItsProductsTimerWhateverTheServersTimes) {
  struct Case {
    Json productId;
    bool onSale;
  };
  const Case cases[] = {{7001, true}, {"7001", true}, {9999, false}, {Json(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.productId.dump());
    Fresh();
    Store().UpdateListData(List({Pack("21", "1007", c.productId)}), false);
    EXPECT_EQ(Gold().activityDataVo.activitySoleId, "21");
    EXPECT_EQ(Gold().activityDataVo.beginTime, kNow);
    EXPECT_EQ(Gold().activityDataVo.endTime, c.onSale ? kNow + 3600 : kNow);
    EXPECT_EQ(Gold().JudgeCommonGiftSysOpen(0), c.onSale);
  }
}

TEST_F(GiftPackModelTest, OnlyOnePackIsOnSaleWhenTwoAreListedTogether) {
  Store().UpdateListData(List({Pack("31", "1007", 7001), Pack("32", "1008", 7002)}), false);
  const bool gold = Gold().JudgeCommonGiftSysOpen(0), diamond = Diamond().JudgeCommonGiftSysOpen(0);
  EXPECT_NE(gold, diamond) << "exactly one of the two";
  // The one that lost holds no period and stays off at the next list too.
  CommonActivityGiftBaseModel& off = gold ? static_cast<CommonActivityGiftBaseModel&>(Diamond()) : Gold();
  EXPECT_FALSE(off.HoldsPeriod());
  Store().UpdateListData(List({Pack("31", "1007", 7001), Pack("32", "1008", 7002)}), false);
  EXPECT_FALSE(off.JudgeCommonGiftSysOpen(0));
}

TEST_F(GiftPackModelTest, ABoughtProductTakesThePackOffSaleAndItsEndRemovesTheMark) {
  Store().UpdateListData(List({Pack("41", "1007", 7001)}), false);
  ASSERT_TRUE(Gold().JudgeCommonGiftSysOpen(0));
  ProductModel::Instance().addPurchasedShopId(7001);
  EXPECT_FALSE(Gold().JudgeCommonGiftSysOpen(0));
  EXPECT_EQ(Gold().GetCurCommonActivityProduct(), nullptr);
  // Its time runs out: the status check stops it, the mark goes and the close leaves for the server.
  SetNow(3601);
  EXPECT_EQ(Gold().GetStatus(true), ActivityStatus::NONE);
  EXPECT_FALSE(Gold().HoldsPeriod());
  EXPECT_FALSE(ProductModel::Instance().isProductPurchasedByShopId(7001));
  const auto sent = Sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "/api/activity/41"), sent.end());
}

TEST_F(GiftPackModelTest, TheProductIsBoundAgainAfterAProductListAndARestart) {
  Store().UpdateListData(List({Pack("51", "1007", 7001)}), false);
  Gold().curComGiftProduct.reset();
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST, engine::EventData{});
  ASSERT_TRUE(Gold().curComGiftProduct.has_value());
  EXPECT_EQ(Gold().curComGiftProduct->id, 7001);
  // A restart reads the saved period and binds the same product for the time left.
  SetNow(600);
  Gold().activityDataVo = ActivityDataVO();
  Gold().curComGiftProduct.reset();
  Gold().InitModel();
  EXPECT_EQ(Gold().activityDataVo.activitySoleId, "51");
  EXPECT_TRUE(Gold().JudgeCommonGiftSysOpen(0));
  EXPECT_EQ(Gold().GetCountDown(ActivityStatus::DEFAULE_PARAM), 3000);
}

TEST_F(GiftPackModelTest, AnOverHeldPackIsClosedOnlyWhenTheListHoldsAnotherRunningRecord) {
  struct Case {
    const char* name;
    std::vector<Json> second;  // the list after the held pack's time ran out
    std::string heldAfter;
  };
  const Case cases[] = {
      {"alone", {Pack("61", "1007", 7001)}, "61"},
      {"with a running one", {Pack("61", "1007", 7001), Pack("62", "1007", 7001, -5, 90000)}, "62"},
      {"with a future one", {Pack("61", "1007", 7001), Pack("63", "1007", 7001, 50000, 90000)}, "61"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    SetNow(0);
    Gold().activityDataVo = ActivityDataVO();
    Store().UpdateListData(List({Pack("61", "1007", 7001)}), false);
    ASSERT_EQ(Gold().activityDataVo.activitySoleId, "61");
    SetNow(4000);  // past the product's hour, before the server's end
    std::string list = "{";
    for (size_t i = 0; i < c.second.size(); ++i)
      list += (i ? "," : "") + Json(c.second[i]["id"]).dump() + ":" + c.second[i].dump();
    Store().UpdateListData(list + "}", false);
    EXPECT_EQ(Gold().activityDataVo.activitySoleId, c.heldAfter);
  }
}

TEST_F(GiftPackModelTest, AStrategyOfferMakesItsOwnPeriodOnceWithANegativeId) {
  CommonStrategyGiftGoldModel& gold = *PackModels().commonStrategyGiftGoldModel;
  ASSERT_TRUE(gold.CheckCanInitStrategyGiftLocalData());
  ASSERT_TRUE(gold.InitStrategyGiftLocalData());
  EXPECT_EQ(gold.activityDataVo.activitySoleId, "-7003");
  EXPECT_EQ(gold.activityDataVo.beginTime, kNow);
  EXPECT_EQ(gold.activityDataVo.endTime, kNow + 7200);
  EXPECT_EQ(gold.activityDataVo.activityType, 1);
  ASSERT_TRUE(gold.activityDataVo.parameters);
  EXPECT_EQ(gold.activityDataVo.parameters->dump(), "{\"pType\":15}");
  EXPECT_TRUE(gold.JudgeCommonGiftSysOpen(0));
  EXPECT_TRUE(gold.CheckIsLocalContent());
  // A second start while one is held does nothing; a type without a product for the tag cannot start.
  EXPECT_FALSE(gold.CheckCanInitStrategyGiftLocalData());
  EXPECT_FALSE(gold.InitStrategyGiftLocalData());
  CommonStrategyGiftDiamondModel& gem = *PackModels().commonStrategyGiftDiamondModel;
  std::erase_if(PackModels().shopDataModel->GetAllShopList(),
                [](const ShopVO& p) { return p.type == static_cast<int>(ProductType::PREFERENTIAL_GIFT_GEM); });
  PackModels().shopDataModel->ResetReload();
  EXPECT_FALSE(gem.CheckCanInitStrategyGiftLocalData());
  EXPECT_FALSE(gem.InitStrategyGiftLocalData());
  // Nothing about the device-made period goes to the server, and a product list binds it again.
  for (const std::string& path : Sent()) EXPECT_EQ(path.find("-7003"), std::string::npos) << path;
  gold.curComGiftProduct.reset();
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST, engine::EventData{});
  ASSERT_TRUE(gold.curComGiftProduct.has_value());
  EXPECT_EQ(gold.curComGiftProduct->id, 7003);
}

}  // namespace
}  // namespace yelvo::test
