// The furniture offer's model: the open test over its four conditions and what each check clears, a
// passed moment kept, the count-down and its text over two days, and the saved record.
#include <gtest/gtest.h>

#include "activities/ActivityTest.h"
#include "activities/FurnitureModel.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeUtils.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "engine/store/PlayerPrefs.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"
#include "skins/CosplayDataModel.h"

namespace yelvo::test {
namespace {

constexpr int kPackId = 7606, kOtherPackId = 7607;

class FurnitureGiftTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    auto& tags = ObjectManager::GetInstance().userTagModel->userTagVO;
    if (!tags) tags = std::make_shared<UserTagVO>();
    auto& all = ObjectManager::GetInstance().shopDataModel->GetAllShopList();
    // The type-6 products already in the shop list go, so that only what Pack adds can be the
    // offer.
    std::erase_if(all, [](const ShopVO& p) { return p.type == FurnitureModel::kFurnitureProductType; });
    for (int id : {kPackId, kOtherPackId}) ProductModel::Instance().removePurchasedShopId(id);
    Furniture().furnitureDataVO = FurnitureModelDataVo();
  }
  static FurnitureModel& Furniture() { return *ObjectManager::GetInstance().furnitureModel; }
  // The text lists the contents as kind|id|value, split at ';': 2|1005|3 is skin 3 of slot 1005,
  // while kind 1 is a plain item and does not count as a skin.
  static void Pack(int id, const std::string& skins) {
    ShopVO p;
    p.id = id;
    p.type = FurnitureModel::kFurnitureProductType;
    p.userTag = "all";
    p.specialObtain = skins;
    ObjectManager::GetInstance().shopDataModel->GetAllShopList().push_back(p);
    ObjectManager::GetInstance().shopDataModel->ResetReload();
  }
  static void Own(int slot, const std::vector<int>& skins) {
    ObjectManager::GetInstance().cosplayDataModel->SaveCosplaySlotOwn(slot, skins);
  }
  // Despite its name the field holds the moment at which the offer ends: the offer is open at
  // +3600 and closed at 0, and the count-down is this moment minus now.
  static void Moment(int64_t offset) {
    Furniture().furnitureDataVO.furnitureGiftStartTime = kNow + offset;
    Furniture().SaveUserData();
  }
  // Reads the stored text into a fresh object, so a change made only in memory does not pass for a
  // saved one.
  static int64_t Saved() {
    FurnitureModelDataVo vo;
    vo.FromJsonOverwrite(engine::PlayerPrefs::GetString("Furniture_Data_Key"));
    return vo.furnitureGiftStartTime;
  }
};

TEST_F(FurnitureGiftTest, OpenTestPerConditionAndWhatEachCheckClears) {
  struct Case {
    const char* name;
    bool hasMoment;
    int64_t offset;
    const char* skins;  // "" no type-6 product
    bool bought;
    bool ownAll;
    bool open;
    int64_t savedAfter;  // -1 cleared, else the moment's offset
  };
  const std::vector<Case> cases = {
      {"all four hold", true, 3600, "2|1005|3;2|1006|2", false, false, true, 3600},
      {"no moment", false, 0, "2|1005|3", false, false, false, -1},
      {"no type-6 product: cleared", true, 3600, "", false, false, false, -1},
      {"the product is bought: cleared", true, 3600, "2|1005|3", true, false, false, -1},
      {"every skin owned: cleared", true, 3600, "2|1005|3;2|1006|2", false, true, false, -1},
      {"only items, no skin: cleared", true, 3600, "1|1001|500", false, false, false, -1},
      {"a passed moment: closed and kept", true, -1, "2|1005|3", false, false, false, -1 - 0},
      {"exactly now: closed and kept", true, 0, "2|1005|3", false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A check that clears the moment also saves the cleared value, so each row needs its own run.
    // Fresh calls SetUp virtually, so the shop list and purchases prepared by this fixture are
    // reset too.
    Fresh();
    if (*c.skins) Pack(kPackId, c.skins);
    if (c.bought) ProductModel::Instance().addPurchasedShopId(kPackId);
    // The packs in the table hold skin 3 of 1005 and skin 2 of 1006. Owning skin 1 of 1005 covers
    // neither, so the offer still has something to give.
    Own(1005, c.ownAll ? std::vector<int>{1, 3} : std::vector<int>{1});
    Own(1006, c.ownAll ? std::vector<int>{2} : std::vector<int>{});
    if (c.hasMoment) Moment(c.offset);
    EXPECT_EQ(Furniture().JudgeFurnitureSysIsOpen(), c.open);
    // The expectation hangs on the row's name: a closed row keeps its moment only if the name
    // contains "kept", so renaming a row can change what is tested. In the two kept rows only the
    // time has run out, while the product and its skins would still allow the offer.
    const bool kept = c.hasMoment && (c.open || std::string(c.name).find("kept") != std::string::npos);
    EXPECT_EQ(Furniture().furnitureDataVO.furnitureGiftStartTime, kept ? kNow + c.offset : -1);
    // Without a moment this row has stored no record, so only the value in memory is compared.
    if (c.hasMoment) {
      EXPECT_EQ(Saved(), kept ? kNow + c.offset : -1);
    }
    ProductModel::Instance().removePurchasedShopId(kPackId);
  }
}

TEST_F(FurnitureGiftTest, TheFirstUnboughtPackIsTheOfferAndOwningItsSkinsLaterClearsIt) {
  Pack(kPackId, "2|1005|3");
  Pack(kOtherPackId, "2|1006|2");
  ProductModel::Instance().addPurchasedShopId(kPackId);
  Own(1005, {1});
  Own(1006, {});
  Moment(7200);
  ASSERT_NE(Furniture().GetFurnitureProduct(), nullptr);
  EXPECT_EQ(Furniture().GetFurnitureProduct()->id, kOtherPackId) << "the bought pack is passed over";
  EXPECT_TRUE(Furniture().JudgeFurnitureSysIsOpen());
  // The one pack left has a single skin; owning it leaves nothing to offer, and the check writes
  // -1. Taking the skin back cannot reopen the offer, because the moment is gone.
  Own(1006, {2});
  EXPECT_FALSE(Furniture().JudgeFurnitureSysIsOpen());
  EXPECT_EQ(Saved(), -1) << "cleared at the next check";
  Own(1006, {});
  EXPECT_FALSE(Furniture().JudgeFurnitureSysIsOpen()) << "once closed it stays closed";
}

TEST_F(FurnitureGiftTest, CountDownAndItsTextOverTwoDays) {
  Pack(kPackId, "2|1005|3");
  Own(1005, {1});
  const std::string days = LocalizedLang::GetUIValueByKey(LangTypeKey::gift_days);
  const std::string day = LocalizedLang::GetUIValueByKey(LangTypeKey::gift_day);
  struct Case {
    int64_t left;
    std::string text;
  };
  // Days are shown only above two full days and are rounded down: 172801 seconds read as 2 days,
  // 172800 as 48:00:00. 3661 seconds are one hour, one minute and one second.
  const std::vector<Case> cases = {{3 * 86400 + 5, "3" + days}, {172801, "2" + days}, {172800, "48:00:00"},
                                   {3661, "01:01:01"}, {1, "00:00:01"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    Moment(c.left);
    EXPECT_EQ(Furniture().GetCountDownTime(), c.left);
    EXPECT_EQ(TimeUtils::GetTimeFormat(Furniture().GetCountDownTime()), c.text);
  }
  (void)day;
  Moment(-5);
  EXPECT_EQ(Furniture().GetCountDownTime(), 0);
  EXPECT_EQ(Saved(), kNow - 5) << "a passed moment stays";
  // GetCountDownTime can also write. Both calls return 0, but a passed moment is left in the
  // record, while an empty shop list makes the call clear the moment and save that.
  ObjectManager::GetInstance().shopDataModel->GetAllShopList().clear();
  ObjectManager::GetInstance().shopDataModel->ResetReload();
  EXPECT_EQ(Furniture().GetCountDownTime(), 0);
  EXPECT_EQ(Saved(), -1) << "no product: cleared";
}

TEST_F(FurnitureGiftTest, TheRecordIsReadAtStartAndADamagedOneMeansNoOffer) {
  // 1700003600 is kNow plus one hour. ResetData below writes its -1 through to the store, and text
  // that does not parse as JSON leaves the model at -1 as well.
  engine::PlayerPrefs::SetString("Furniture_Data_Key", R"({"furnitureGiftStartTime":1700003600})");
  Furniture().InitModel();
  EXPECT_EQ(Furniture().furnitureDataVO.furnitureGiftStartTime, 1700003600);
  Furniture().ResetData();
  EXPECT_EQ(engine::PlayerPrefs::GetString("Furniture_Data_Key"), R"({"furnitureGiftStartTime":-1})");
  engine::PlayerPrefs::SetString("Furniture_Data_Key", "{oops");
  Furniture().furnitureDataVO = FurnitureModelDataVo();
  Furniture().InitModel();
  EXPECT_EQ(Furniture().furnitureDataVO.furnitureGiftStartTime, -1);
}

}  // namespace
}  // namespace yelvo::test
