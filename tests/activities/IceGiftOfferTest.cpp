// The ice-breaker offers' configuration and look-ups: "Specialgift_openConfig" part by part over the
// defaults, the level spacing, the offers by order for the player's tag without case, the iOS ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/ActivityTest.h"
#include "activities/GiftOfferModel.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserConfigModel.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"

namespace yelvo::test {
namespace {

ObjectManager& IceModels() { return ObjectManager::GetInstance(); }

class IceGiftOfferTest : public ActivityTest {
 protected:
  static void Constant(const std::string& key, const std::string& value) {
    StaticDataManager::GetInstance().userConfigModel->userConstantConfig[key] = value;
  }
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
  const Case cases[] = {
      {"", 2, 15, 120, 30},          {"3", 3, 15, 120, 30},         {"3;20", 3, 20, 120, 30},
      {"3;20;500", 3, 20, 500, 30},  {"3;20;500;45", 3, 20, 500, 45}, {";;500", 2, 15, 500, 30},
      {"x;20;y;45", 2, 20, 120, 45}, {"4;5;6;7;8", 4, 5, 6, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    GiftOfferModel ice;
    Constant("Specialgift_openConfig", c.value);
    ice.ReadIceConfig();
    EXPECT_EQ(ice.minLevelLimit, c.min);
    EXPECT_EQ(ice.maxLevelLimit, c.max);
    EXPECT_EQ(ice.coinLimit, c.coins);
    EXPECT_EQ(ice.timeLimit, c.seconds);
  }
  for (const auto& [value, spacing] : {std::pair{"40", 40}, std::pair{"", 25}, std::pair{"soon", 25}}) {
    SCOPED_TRACE(value);
    GiftOfferModel ice;
    Constant("specialgift_levelConfig", value);
    ice.ReadIceConfig();
    EXPECT_EQ(ice.levelSpacing, spacing);
  }
}

TEST_F(IceGiftOfferTest, OffersAreFoundByOrderForThePlayersTagWithoutCase) {
  if (!IceModels().userTagModel->userTagVO) IceModels().userTagModel->userTagVO = std::make_shared<UserTagVO>();
  const std::string tag = IceModels().userTagModel->GetUserTag();
  std::string upper = tag;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  auto& all = IceModels().shopDataModel->GetAllShopList();
  std::erase_if(all, [](const ShopVO& p) { return p.type == static_cast<int>(ProductType::LIMITEDTIME); });
  IceProduct(6101, 1, tag);
  IceProduct(6102, 2, upper);
  IceProduct(6103, 3, tag);
  IceProduct(6109, 7, "another_tag");
  EXPECT_EQ(GiftOfferModel::GetIceMaxIndex(), 3);
  ASSERT_TRUE(GiftOfferModel::GetIceShopVo(2).has_value());
  EXPECT_EQ(GiftOfferModel::GetIceShopVo(2)->id, 6102);
  EXPECT_FALSE(GiftOfferModel::GetIceShopVo(7).has_value());
  EXPECT_FALSE(GiftOfferModel::GetIceShopVo(4).has_value());

  std::erase_if(all, [](const ShopVO& p) { return p.type == static_cast<int>(ProductType::LIMITEDTIME); });
  EXPECT_EQ(GiftOfferModel::GetIceMaxIndex(), 0);
}

TEST_F(IceGiftOfferTest, TheRecordKeepsTheAndroidFormOfAnIosId) {
  ShopVO product;
  product.id = 1014;
  std::string& platform = SDKManager::Instance().platform;
  const std::string was = platform;
  platform = "ios";
  EXPECT_EQ(GiftOfferModel::NeutralGiftId(product), 14);
  platform = "android";
  EXPECT_EQ(GiftOfferModel::NeutralGiftId(product), 1014);
  platform = was;
}

}  // namespace
}  // namespace yelvo::test
