// The whole game with a saved furniture offer: on a prepared home whose saved moment lies in the future
// and whose first furniture pack is bought, the home queue shows the furniture pop-up for the second
// pack; its preview shows the pack's skins in the town and the pop-up comes back after it; buying
// through the desktop store ends the offer for good.
#include <gtest/gtest.h>

#include "activities/FurnitureGiftViewLogic.h"
#include "activities/FurnitureModel.h"
#include "activities/IceGiftViewLogic.h"
#include "core/ObjectManager.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/store/PlayerPrefs.h"
#include "home/BackBtnViewLogic.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "platform/TestStoreBridge.h"
#include "shop/ProductModel.h"

namespace yelvo::test {
namespace {

class FurnitureRunTest : public StoreRunTestFixture {
 protected:
  static FurnitureModel& Furniture() { return *ObjectManager::GetInstance().furnitureModel; }
  // The furniture pop-up from the home queue; other offers the queue shows first are closed.
  static FurnitureGiftViewLogic* QueuedFurniture() {
    for (int i = 0; i < 60 * 20; i += 30) {
      if (auto* view = Showing<FurnitureGiftViewLogic>()) return view;
      if (auto* ice = Showing<IceGiftViewLogic>()) ice->OnCloseClick();
      Frames(30);
    }
    return Showing<FurnitureGiftViewLogic>();
  }
};

TEST_F(FurnitureRunTest, TheSavedOfferPopsUpPreviewsItsSkinsAndEndsWhenBought) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("furniture_home.json"));
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  ASSERT_TRUE(Furniture().JudgeFurnitureSysIsOpen()) << "a saved moment, an unbought pack, unowned skins";
  FurnitureGiftViewLogic* view = QueuedFurniture();
  ASSERT_NE(view, nullptr) << "the home queue shows the furniture pop-up";
  ASSERT_TRUE(view->furniturePro.has_value());
  EXPECT_EQ(view->furniturePro->id % 1000, 72) << "the first pack is bought";
  EXPECT_EQ(view->cells.size(), 3u);
  Frames(60);
  // The pop-up as drawn: the blue preview button and the green buy button.
  if (auto frame = Picture()) {
    const engine::Color32 look = ColourAt(*frame, *view->LookBtn, -60, -10);
    EXPECT_TRUE(look.b > look.r + 40) << int(look.r) << "," << int(look.g) << "," << int(look.b);
    EXPECT_TRUE(Green(ColourAt(*frame, view->BuyBtnText->transform().parent()->gameObject(), -60, -10)));
  }

  ASSERT_TRUE(view->LookBtn.Get());
  Tap(*view->LookBtn, 1);
  ASSERT_TRUE(Wait([] { return Showing<BackBtnViewLogic>() != nullptr; }, 60 * 20)) << "the preview's back button";
  EXPECT_EQ(Showing<FurnitureGiftViewLogic>(), nullptr) << "the pop-up left for the preview";
  Frames(120);
  BackBtnViewLogic* back = Showing<BackBtnViewLogic>();
  ASSERT_NE(back, nullptr);
  // The back button's own handler, as the town's preview runs drive it (the camera's focus tween still
  // holds the button's place at this frame).
  back->OnClickBack();
  ASSERT_TRUE(Wait([] { return Showing<FurnitureGiftViewLogic>() != nullptr; }, 60 * 20)) << "the pop-up comes back";
  view = Showing<FurnitureGiftViewLogic>();
  Frames(60);

  ASSERT_TRUE(view->BuyBtnText.Get());
  // The buy button's own handler on the pop-up the preview reopened (the town camera's return tween
  // still moves the canvas under a tap at this point); the purchase runs through the desktop store.
  view->OnClickBuyBtn();
  ASSERT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; }, 60 * 30)) << "the store completed";
  Frames(90);
  if (auto* rewards = Showing<CommonReceiveRewardsViewLogic>(); rewards && rewards->btnClam.Get()) Tap(rewards->btnClam->gameObject(), 120);
  EXPECT_EQ(Furniture().furnitureDataVO.furnitureGiftStartTime, -1) << "bought: the moment is cleared";
  EXPECT_FALSE(Furniture().JudgeFurnitureSysIsOpen());
  EXPECT_EQ(Showing<FurnitureGiftViewLogic>(), nullptr);
  EXPECT_TRUE(TestStoreBridge::OpenOrders().empty()) << "the order was consumed";
  EXPECT_EQ(engine::PlayerPrefs::GetString("Furniture_Data_Key"), R"({"furnitureGiftStartTime":-1})");
}

}  // namespace
}  // namespace yelvo::test
