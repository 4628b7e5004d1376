// The ice-breaker offers' configuration and look-ups: "Specialgift_openConfig" part by part over the
// defaults, the level spacing, the offers by order for the player's tag without case, the iOS ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/ActivityTest.h"
#include "activities/IceBreakerGiftModel.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserConfigModel.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "player/GameDataModel.h"
#include "shop/PayEventData.h"
#include "shop/ProductModel.h"
#include "story/tutorial/GuideManager.h"
#include "support/EngineTest.h"

namespace yelvo::test {
namespace {

ObjectManager& IceModels() { return ObjectManager::GetInstance(); }

class IceGiftOfferTest : public ActivityTest {
 protected:
  // Overwrites the key's entry in the shared configuration, so the value outlasts the call. The
  // tests then run ReadIceConfig, which carries it into a model's fields.
  static void Constant(const std::string& key, const std::string& value) {
    StaticDataManager::GetInstance().userConfigModel->userConstantConfig[key] = value;
  }
  // Appends without looking for an offer that already has this order and tag, so callers clear the
  // limited-time products first. The timer stays at its default here; the chain fixture sets it
  // afterwards.
  static void IceProduct(int id, int order, const std::string& tag) {
    ShopVO p;
    p.id = id;
    p.type = static_cast<int>(ProductType::LIMITEDTIME);
    p.order = order;
    p.userTag = tag;
    IceModels().shopDataModel->GetAllShopList().push_back(p);
  }
};

TEST_F(IceGiftOfferTest, EachNumericPartOfTheOpenConfigReplacesItsDefault) {
  struct Case {
    const char* value;
    int32_t min, max, coins, seconds;
  };
  // Parts are read in the order min, max, coins, seconds. An empty or non-numeric part keeps its
  // own default without stopping the later ones: "x;20;y;45" gives 2, 20, 120, 45. A fifth part,
  // as in "4;5;6;7;8", is ignored.
  const Case cases[] = {
      {"", 2, 15, 120, 30},          {"3", 3, 15, 120, 30},         {"3;20", 3, 20, 120, 30},
      {"3;20;500", 3, 20, 500, 30},  {"3;20;500;45", 3, 20, 500, 45}, {";;500", 2, 15, 500, 30},
      {"x;20;y;45", 2, 20, 120, 45}, {"4;5;6;7;8", 4, 5, 6, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // A fresh model for each row, otherwise a number read from the row before could pass for a
    // default.
    SpecialGiftModel ice;
    Constant("Specialgift_openConfig", c.value);
    ice.ReadIceConfig();
    EXPECT_EQ(ice.minLevelLimit, c.min);
    EXPECT_EQ(ice.maxLevelLimit, c.max);
    EXPECT_EQ(ice.coinLimit, c.coins);
    EXPECT_EQ(ice.timeLimit, c.seconds);
  }
  // std::pair deduces const char* for the literals, so strings of different lengths still share
  // one element type, which the braced list needs.
  for (const auto& [value, spacing] : {std::pair{"40", 40}, std::pair{"", 25}, std::pair{"soon", 25}}) {
    SCOPED_TRACE(value);
    SpecialGiftModel ice;
    Constant("specialgift_levelConfig", value);
    ice.ReadIceConfig();
    EXPECT_EQ(ice.levelSpacing, spacing);
  }
}

TEST_F(IceGiftOfferTest, OffersAreFoundByOrderForThePlayersTagWithoutCase) {
  if (!IceModels().userTagModel->userTagVO) IceModels().userTagModel->userTagVO = std::make_shared<UserTagVO>();
  const std::string tag = IceModels().userTagModel->GetUserTag();
  std::string upper = tag;
  // The cast to unsigned char is required, as toupper is undefined for negative values other than
  // EOF.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  auto& all = IceModels().shopDataModel->GetAllShopList();
  // Limited-time products already in the list could share an order with the ones added below or
  // raise the highest index.
  std::erase_if(all, [](const ShopVO& p) { return p.type == static_cast<int>(ProductType::LIMITEDTIME); });
  IceProduct(6101, 1, tag);
  IceProduct(6102, 2, upper);
  IceProduct(6103, 3, tag);
  // Order 7 exceeds the player's own offers, so a highest index of 3 shows that the tag filters
  // the count too. Looking up 7 fails because of the tag, looking up 4 because no such product
  // exists.
  IceProduct(6109, 7, "another_tag");
  EXPECT_EQ(SpecialGiftModel::GetIceMaxIndex(), 3);
  ASSERT_TRUE(SpecialGiftModel::GetIceShopVo(2).has_value());
  EXPECT_EQ(SpecialGiftModel::GetIceShopVo(2)->id, 6102);
  EXPECT_FALSE(SpecialGiftModel::GetIceShopVo(7).has_value());
  EXPECT_FALSE(SpecialGiftModel::GetIceShopVo(4).has_value());

  std::erase_if(all, [](const ShopVO& p) { return p.type == static_cast<int>(ProductType::LIMITEDTIME); });
  EXPECT_EQ(SpecialGiftModel::GetIceMaxIndex(), 0);
}

TEST_F(IceGiftOfferTest, TheRecordKeepsTheAndroidFormOfAnIosId) {
  ShopVO product;
  product.id = 1014;
  // A reference into the singleton, so the assignments below change the platform for the whole
  // process until the saved value is put back. The checks in between are EXPECT, which carry on
  // after a failure and still reach that last line.
  std::string& platform = SDKManager::Instance().platform;
  const std::string was = platform;
  platform = "ios";
  EXPECT_EQ(SpecialGiftModel::NeutralGiftId(product), 14);
  platform = "android";
  EXPECT_EQ(SpecialGiftModel::NeutralGiftId(product), 1014);
  platform = was;
}

// ---- the chain

class IceGiftChainTest : public IceGiftOfferTest {
 protected:
  // Prepares a chain of three offers, 6101 to 6103 with orders 1 to 3, for a player who has no
  // guide pending and stands exactly at the opening level.
  void SetUp() override {
    IceGiftOfferTest::SetUp();
    if (!IceModels().userTagModel->userTagVO) IceModels().userTagModel->userTagVO = std::make_shared<UserTagVO>();
    tag = IceModels().userTagModel->GetUserTag();
    auto& all = IceModels().shopDataModel->GetAllShopList();
    std::erase_if(all, [](const ShopVO& p) { return p.type == static_cast<int>(ProductType::LIMITEDTIME); });
    for (int order = 1; order <= 3; ++order) IceProduct(6100 + order, order, tag);
    for (ShopVO& p : all)
      if (p.type == static_cast<int>(ProductType::LIMITEDTIME)) p.timer = 3600;
    GuideManager::Instance().HasOpenGuide = false;
    Ice().InitModel();
    level = IceModels().gameDataModel->GetStageId(GameCSVType::MainLine);
    Ice().maxLevelLimit = level;  // the opening level is reached
  }
  // Drops the saved record so that the next test's InitModel doesn't pick up this one's offer or
  // ended chain.
  void TearDown() override {
    Ice().RemoveItem(std::string(SpecialGiftModel::userIceSpecialGiftKey));
    IceGiftOfferTest::TearDown();
  }
  static SpecialGiftModel& Ice() { return *IceModels().specialGiftModel; }
  // A missing record reads as an empty string.
  static std::string Saved() { return Ice().GetItem(std::string(SpecialGiftModel::userIceSpecialGiftKey)).value_or(""); }
  // Announces a successful purchase through the event system, as JSON, instead of calling the
  // model directly.
  static void Bought(int id) {
    PayEventData e;
    e.hasShopVO = e.isSuccess = true;
    e.shopVO.id = id;
    Orv::EventManager::Instance().DispatchEvent(UserEventType::OPEN_RECEIVE_REWARD, e.ToJson());
  }
  std::string tag;
  int32_t level = 0;
};

TEST_F(IceGiftChainTest, OffersOpenInOrderEachAfterTheLevelSpacingAndTheLastEndsTheChain) {
  SpecialGiftModel& ice = Ice();
  // One level above the player's, so the first offer is not due yet.
  ice.maxLevelLimit = level + 1;
  ice.isReachOpening = false;
  EXPECT_FALSE(ice.GetIceCanOpen()) << "below the opening level";
  ice.maxLevelLimit = level;
  EXPECT_TRUE(ice.GetIceCanOpen()) << "a new player's first offer is due once the opening level is reached";
  for (int order = 1; order <= 3; ++order) {
    SCOPED_TRACE(order);
    // The previous pass left the spacing at 0. Opening still succeeds with 25 at an unchanged
    // level, so the wait is judged by GetIceCanOpen and not by OpenIceActivity.
    ice.levelSpacing = 25;
    ice.OpenIceActivity();
    ASSERT_TRUE(ice.GetIceGiftOpenState());
    EXPECT_EQ(ice.iceSpecialGiftVO.giftIndex, order);
    EXPECT_EQ(ice.iceGiftShopVO->id, 6100 + order);
    EXPECT_EQ(ice.GetIceOpenTime(), kNow);
    EXPECT_TRUE(ice.GetIceCanOpen()) << "a running offer stays on offer";
    ice.OpenIceActivity();
    EXPECT_EQ(ice.iceSpecialGiftVO.giftIndex, order) << "no second offer while one runs";
    ice.CloseIceActivity(false);
    // The wait counts from the level at the close: closed at level L with spacing 25, the next
    // offer is due at L + 25, and with spacing 0 at once.
    EXPECT_EQ(ice.iceSpecialGiftVO.LastOverLevel, level);
    EXPECT_EQ(ice.iceSpecialGiftVO.isEnd, order == 3);
    if (order < 3) {
      EXPECT_FALSE(ice.GetIceCanOpen()) << "the next offer waits 25 levels past this one's close";
      ice.levelSpacing = 0;
      EXPECT_TRUE(ice.GetIceCanOpen());
    }
  }
  EXPECT_FALSE(ice.GetIceCanOpen());
  ice.OpenIceActivity();
  EXPECT_FALSE(ice.iceSpecialGiftVO.isOpen) << "nothing after the chain's end";
}

TEST_F(IceGiftChainTest, TheRecordIsSavedAndARestartFindsTheRunningOfferAgain) {
  // The text is compared whole, so renaming or reordering a field breaks this check. LastOverLevel
  // keeps -9999 until an offer closes.
  EXPECT_EQ(SpecialGiftVO().ToJson(),
            "{\"isOpen\":false,\"giftIndex\":0,\"giftId\":0,\"isEnd\":false,\"openTime\":-1,\"LastOverLevel\":-9999}");
  Ice().OpenIceActivity();
  EXPECT_EQ(Saved(), "{\"isOpen\":true,\"giftIndex\":1,\"giftId\":6101,\"isEnd\":false,\"openTime\":" + std::to_string(kNow) +
                         ",\"LastOverLevel\":-9999}");
  // A second model stands in for the restart: it shares no fields with the first and can learn of
  // offer 6101 only from the saved record.
  SpecialGiftModel again;
  again.InitModel();
  EXPECT_TRUE(again.GetIceGiftOpenState());
  ASSERT_TRUE(again.iceGiftShopVO.has_value());
  EXPECT_EQ(again.iceGiftShopVO->id, 6101);
  Ice().SaveItem(std::string(SpecialGiftModel::userIceSpecialGiftKey), "{broken");
  {
    // The inner block limits the expected errors to this one InitModel call. The model still holds
    // the running offer from its earlier load, so an index of 0 afterwards proves the old state
    // was discarded.
    ExpectErrors broken;
    again.InitModel();
  }
  EXPECT_EQ(again.iceSpecialGiftVO.giftIndex, 0) << "an unreadable record starts the chain again";
}

TEST_F(IceGiftChainTest, BuyingTheRunningOfferEndsTheChainAndAnotherProductDoesNot) {
  SpecialGiftModel& ice = Ice();
  ice.OpenIceActivity();
  // Neither a purchase event for 6102 nor an order callback for the third offer matches the
  // running 6101, so it stays open.
  Bought(6102);
  ice.VerifyOrderCallback(ice.GetIceShopVo(3).value());
  EXPECT_TRUE(ice.iceSpecialGiftVO.isOpen);
  Bought(6101);
  EXPECT_FALSE(ice.iceSpecialGiftVO.isOpen);
  // Buying ends the chain at once, with the second and third offers never shown, whereas closing
  // the first offer unbought leaves the chain going.
  EXPECT_TRUE(ice.iceSpecialGiftVO.isEnd);
  EXPECT_FALSE(ice.GetIceCanOpen());
}

TEST_F(IceGiftChainTest, TheInLevelOfferIsOnlyTheVeryFirstAndWaitsForGuidesAndAUsableShop) {
  SpecialGiftModel& ice = Ice();
  EXPECT_TRUE(ice.IsCheckIceGift());
  GuideManager::Instance().HasOpenGuide = true;
  EXPECT_FALSE(ice.IsCheckIceGift()) << "not while a guide is due";
  GuideManager::Instance().HasOpenGuide = false;
  // The flag lives in a singleton and is set back below, before the offer is expected to open.
  ProductModel::Instance().canUseServerShop = false;
  EXPECT_FALSE(ice.IsCheckIceGift());
  ice.OpenIceView();
  EXPECT_FALSE(ice.iceSpecialGiftVO.isOpen) << "nothing opens without a usable shop";
  ProductModel::Instance().canUseServerShop = true;
  ice.OpenIceView();
  EXPECT_TRUE(ice.iceSpecialGiftVO.isOpen);
  EXPECT_EQ(ice.iceSpecialGiftVO.giftIndex, 1);
  EXPECT_FALSE(ice.IsCheckIceGift()) << "only the very first offer opens in a level";
  ice.CloseIceActivity(false);
  ice.OpenIceView();
  EXPECT_FALSE(ice.iceSpecialGiftVO.isOpen);
  EXPECT_FALSE(ice.IsCheckIceGift());
}

TEST_F(IceGiftChainTest, TheLightningLookFollowsTheRewardsAndAnUnreadableListLogs) {
  SpecialGiftModel& ice = Ice();
  // With no offer opened, there are no rewards to look through and the quality is 1.
  EXPECT_FALSE(ice.HaveLightning());
  EXPECT_EQ(ice.GetIceQuality(), 1);
  ShopVO p;
  p.id = 6190;
  p.order = 2;
  // Rewards are id|count pairs separated by semicolons. The two lists differ only in the 2001
  // entry, which is what turns the lightning on.
  for (const auto& [obtain, lightning] : {std::pair{"1001|10;2001|1", true}, std::pair{"1001|10", false}}) {
    p.obtain = obtain;
    ice.iceGiftShopVO = p;
    EXPECT_EQ(ice.HaveLightning(), lightning) << obtain;
  }
  EXPECT_EQ(ice.GetIceQuality(), 2);
  p.obtain = "lots of coins";
  // The model holds its own copy of the product, so a changed reward list has to be assigned
  // again.
  ice.iceGiftShopVO = p;
  ExpectErrors unreadable;
  EXPECT_FALSE(ice.HaveLightning());
}

}  // namespace
}  // namespace yelvo::test
