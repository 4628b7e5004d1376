// The furniture pop-up and icon on their layouts: the skin list, price and count-down; the preview's
// slot map (first entry per slot wins) with the pop-up queue held and the pop-up back afterwards; the
// purchase result of a type-6 product and of another; the icon's count-down, hiding and tap.
#include <gtest/gtest.h>

#include "activities/FurnitureGiftIconUIViewLogic.h"
#include "activities/FurnitureGiftViewLogic.h"
#include "activities/FurnitureModel.h"
#include "activities/FurnitureTableCellLogic.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "engine/scene/Layout.h"
#include "home/MainPopManager.h"
#include "player/LocalizedLang.h"
#include "shop/PayEventData.h"
#include "shop/ShopTest.h"
#include "skins/CosplayDataModel.h"

namespace yelvo::test {
namespace {

constexpr int kPack = 71, kSecondPack = 72, kCoinPack = 21;

class FurnitureViewTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    // The data pack's garden pack (71): skins 2 of slot 1003, 3 and 2 of slot 1004.
    Shop().GetAllShopList();
    Shop().ResetReload();
    // Purchases are kept under the id of the returned record, which need not equal the short id
    // used here: the first test checks only that its last three digits are the short id.
    for (int id : {kPack, kSecondPack}) Products().removePurchasedShopId(Shop().GetShopVOById(id)->id);
    // Owning just skin 1 of slot 1003 leaves the pack's skin 2 to gain, so the offer can open.
    ObjectManager::GetInstance().cosplayDataModel->SaveCosplaySlotOwn(1003, {1});
    // The 10 seconds over three days keep the text at 3 days while the views run, and leave
    // 00:00:10 when the icon test moves the clock on by three days.
    Furniture().furnitureDataVO.furnitureGiftStartTime = kNowSeconds + 3 * 86400 + 10;
    Furniture().SaveUserData();
  }
  static FurnitureModel& Furniture() { return *ObjectManager::GetInstance().furnitureModel; }
  // The result is null when no such view is open after the frames, so a test that goes on to use
  // it asserts first.
  FurnitureGiftViewLogic* Open(int state) {
    auto data = std::make_shared<FurnitureGiftViewData>();
    data->state = state;
    Orv::ViewManager::Instance().ShowView<FurnitureGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
    Step(10);
    return Find<FurnitureGiftViewLogic>();
  }
  // Raises the event that reports a purchase result, without any payment; the view reacts to the
  // product and the success flag it carries.
  static void Result(int productId, bool success) {
    PayEventData e;
    e.hasShopVO = true;
    e.isSuccess = success;
    e.shopVO = *Shop().GetShopVOById(productId);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::OPEN_RECEIVE_REWARD, e.ToJson());
  }
};

TEST_F(FurnitureViewTest, ThePopUpListsTheSkinsWithPriceAndCountDown) {
  ASSERT_TRUE(Furniture().JudgeFurnitureSysIsOpen());
  FurnitureGiftViewLogic* v = Open(2);
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->furniturePro->id % 1000, kPack);
  // Each entry of the pack has its own cell, so slot 1004 fills two of the three; the preview set
  // reduces them to one.
  ASSERT_EQ(v->cells.size(), 3u);
  EXPECT_EQ(v->cells[0]->data.id, 1003);
  EXPECT_EQ(v->cells[0]->data.itemValue, 2);
  EXPECT_EQ(v->cells[0]->icon->sprite.name(), "pic_r1_flower_2");
  EXPECT_EQ(v->BuyBtnText->text, "3.99");
  // Only the start is compared, because the word for days after it depends on the language.
  EXPECT_EQ(v->countDownTimeText->text.rfind("3", 0), 0u) << v->countDownTimeText->text;
  EXPECT_EQ(v->Data->state, 2);
}

// The back key closes the pop-up as its close button does, instead of passing on to the home, whose back
// key asks the quit question.
TEST_F(FurnitureViewTest, TheBackKeyClosesThePopUpAsItsCloseButtonDoes) {
  ASSERT_NE(Open(2), nullptr);
  Step(25);  // its entry
  ASSERT_NE(Find<FurnitureGiftViewLogic>(), nullptr);
  Orv::ViewManager::Instance().OnBackPressed();
  Step(25);
  EXPECT_EQ(Find<FurnitureGiftViewLogic>(), nullptr);
}

TEST_F(FurnitureViewTest, ThePreviewTakesTheFirstSkinPerSlotHoldsTheQueueAndReopens) {
  const ShopVO* pack = Shop().GetShopVOById(kPack);
  ASSERT_NE(pack, nullptr);
  const TownSlotManager::SlotSkinSet set = FurnitureGiftViewLogic::PreviewSet(*pack);
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(*set.get(1003), 2);
  EXPECT_EQ(*set.get(1004), 3) << "the first entry of slot 1004 wins";
  FurnitureGiftViewLogic* v = Open(0);
  ASSERT_NE(v, nullptr);
  // The look button closes the pop-up and leaves the home queue held. UpdateCoplayChooseViewExit
  // is then called by hand in place of the preview's end, and it opens the pop-up again only if
  // the offer still runs.
  v->OnClickLookBtn();
  Step(10);
  EXPECT_FALSE(MainPopManager::Instance().GetMarkPopState()) << "the home queue waits during the preview";
  EXPECT_EQ(Find<FurnitureGiftViewLogic>(), nullptr);
  Furniture().UpdateCoplayChooseViewExit();  // the preview's end
  Step(10);
  EXPECT_NE(Find<FurnitureGiftViewLogic>(), nullptr) << "back while the offer runs";
  // The pop-up is closed by hand first, so that one found after the second exit could only come
  // from that exit.
  Find<FurnitureGiftViewLogic>()->OnClickCloseBtn();
  Step(10);
  Furniture().ResetData();
  Furniture().UpdateCoplayChooseViewExit();
  Step(10);
  EXPECT_EQ(Find<FurnitureGiftViewLogic>(), nullptr) << "not once the offer is over";
  // The mark lives in a singleton, so it is set back for the tests that follow.
  MainPopManager::Instance().SetMarkPopState(true);
}

TEST_F(FurnitureViewTest, OnlyATypeSixResultClosesThePopUp) {
  FurnitureGiftViewLogic* v = Open(1);
  ASSERT_NE(v, nullptr);
  Result(kCoinPack, true);
  Step(10);
  EXPECT_NE(Find<FurnitureGiftViewLogic>(), nullptr) << "another product bought: still open";
  EXPECT_EQ(Furniture().furnitureDataVO.furnitureGiftStartTime, kNowSeconds + 3 * 86400 + 10);
  Result(kPack, false);
  Step(10);
  EXPECT_EQ(Find<FurnitureGiftViewLogic>(), nullptr) << "a failed purchase closes it";
  EXPECT_TRUE(Furniture().JudgeFurnitureSysIsOpen()) << "and the offer keeps running";
  // The failed purchase closed the first view, so its pointer must not be used again and a new
  // pop-up is opened for the successful one.
  v = Open(1);
  ASSERT_NE(v, nullptr);
  Result(kPack, true);
  Step(10);
  EXPECT_EQ(Find<FurnitureGiftViewLogic>(), nullptr);
  EXPECT_EQ(Furniture().furnitureDataVO.furnitureGiftStartTime, -1) << "bought: the offer ends";
}

TEST_F(FurnitureViewTest, WithoutAProductThePopUpClosesAtOnce) {
  // Both packs must be bought: with one left, that one would be the offer.
  for (int id : {kPack, kSecondPack}) Products().addPurchasedShopId(Shop().GetShopVOById(id)->id);
  Open(1);
  Step(10);
  EXPECT_EQ(Find<FurnitureGiftViewLogic>(), nullptr);
}

TEST_F(FurnitureViewTest, TheIconCountsDownHidesAtTheEndAndOpensThePopUp) {
  engine::GameObject* go = engine::Layout::Instantiate("Prefab/Home/Icons/FurnitureGiftIconUIView", &Orv::ViewManager::Instance().normal->transform());
  ASSERT_NE(go, nullptr);
  auto* icon = go->GetComponent<FurnitureGiftIconUIViewLogic>();
  ASSERT_NE(icon, nullptr);
  icon->init();
  EXPECT_EQ(icon->TextTime->text.rfind("3", 0), 0u) << icon->TextTime->text;
  engine::Clock::SetNowMillis((kNowSeconds + 3 * 86400) * 1000, false);
  icon->UpdateCountTimeShow();
  EXPECT_EQ(icon->TextTime->text, "00:00:10");
  icon->OnClickUI();
  Step(10);
  ASSERT_NE(Find<FurnitureGiftViewLogic>(), nullptr);
  EXPECT_EQ(Find<FurnitureGiftViewLogic>()->Data->state, 2);
  // This is one second past the moment. The icon switches its object off rather than destroying
  // it, so go can still be read.
  engine::Clock::SetNowMillis((kNowSeconds + 3 * 86400 + 11) * 1000, false);
  icon->UpdateCountTimeShow();
  EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace yelvo::test
