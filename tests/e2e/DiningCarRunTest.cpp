// The whole game with the dining car: a home past stage 3 meets condition 15, so the home's first look
// at the event starts the local period (the mark written to the server items); the home icon opens the
// screen, the make button composes the letters owned, the ice creams fly, the served customer pays the
// order reward and is replaced, and the progress item grows; after a restart the customers and the
// letters are the same.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/ObjectManager.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewLogic.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/diningcar/DiningCarIconViewLogic.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "server/ServerManager.h"

namespace yelvo::test {
namespace {

class DiningCarRunTest : public StoreRunTestFixture {
 protected:
  static DiningCarModel& Car() { return *ObjectManager::GetInstance().diningCarModel; }
  static std::string Item(const std::string& key) { return ServerManager::Instance().GetServerItem(key).value_or(""); }
  // The dining-car screen the home queue opened by itself, closed; the queue goes on.
  static void CloseQueued() {
    for (int i = 0; i < 6; ++i) {
      if (auto* car = Showing<DiningCarViewLogic>()) car->CloseView();
      Frames(30);
    }
  }
};

TEST_F(DiningCarRunTest, TheIconOpensTheScreenWhereMakeServesACustomerWhoPays) {
  engine::PlayerPrefs::UseMemory(false);  // the store file, for the restart on this home
  MainUIViewLogic* home = ToTaskLineHomeAtStageSix();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(Car().CheckOpen()) << "condition 15 is met early in the main line";
  EXPECT_EQ(Item("LocalActivityMark_dinner"), "1") << "the local period is granted once";
  ASSERT_EQ(Car().GetData().mNpcDic.size(), 3u) << "three customers wait";
  CloseQueued();

  // Exactly the letters customer 3 wants, at the stage's costs: served first, nothing left for the others.
  const DiningCarNpcData wanted = *Car().GetData().mNpcDic.get(3);
  const auto& costs = Car().GetIceCreamNeedDic(true);
  for (size_t i = 0; i < wanted.needList.size(); ++i)
    Car().AddOwnDataByIdx(wanted.needList[i], *costs.get(wanted.needList[i]) * wanted.needNumList[i]);
  const int32_t coins = ObjectManager::GetInstance().itemDataModel->GetItemNum(1001);
  const int32_t progress = Car().GetDiningCarProgressNum();

  home->CheckRightTopPopShow(true);
  Frames(60);
  auto* icon = home->gameObject().GetComponentInChildren<DiningCarIconViewLogic>();
  ASSERT_NE(icon, nullptr) << "the dining car's icon is on the home screen";
  Tap(icon->gameObject(), 1);
  ASSERT_TRUE(Wait([] { return Showing<DiningCarViewLogic>() != nullptr; }, 60 * 5));
  DiningCarViewLogic* screen = Showing<DiningCarViewLogic>();
  EXPECT_EQ(screen->Data->state, 2);
  Wait([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  Frames(30);

  Tap(screen->UiBtn->gameObject(), 1);
  ASSERT_TRUE(Wait([&] { return screen->mComposeAniIdx > 0; }, 60 * 2)) << "make starts the flights";
  EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(1001), coins + 5) << "the order reward (5 coins)";
  ASSERT_TRUE(Wait([&] { return screen->mComposeAniIdx == 0; }, 60 * 15)) << "every flight lands";
  EXPECT_EQ(Car().GetDiningCarProgressNum(), progress + 1);
  EXPECT_EQ(Item("KEY_DINING_CAR__PRO"), Car().activityDataVo.activitySoleId + ";" + std::to_string(progress + 1));
  const DiningCarNpcData* fresh = Car().GetData().mNpcDic.get(3);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->AllMet()) << "the served customer was replaced";
  EXPECT_EQ(screen->OrderLab->text, std::to_string(progress + 1));
  EXPECT_TRUE(screen->UiBtn->interactable());

  // After a restart the customers and the letters are the same.
  Car().AddOwnDataByIdx(2, 3);
  const std::string customers = Car().GetData().ToJson();
  const std::string letters = Item("KEY_DINING_CAR__OWN");
  screen->CloseView();
  Frames(30);
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(Car().GetData().ToJson(), customers);
  EXPECT_EQ(Car().GetOwnDataByIdx(2), 3);
  EXPECT_EQ(Item("KEY_DINING_CAR__OWN"), letters);
  ReachStageSix();  // the prepared home's own stage was never saved past 2
  EXPECT_TRUE(Car().CheckOpen()) << "the same period runs on";
  EXPECT_EQ(Item("LocalActivityMark_dinner"), "1");
}


// The way in and back: every frame of the opening the last chest's reward preview stands wholly on the
// screen, and every customer ends with its whole order card, also after the screen was left in the middle
// of a serve and opened again.
TEST_F(DiningCarRunTest, ThePreviewStaysOnScreenAndEveryCustomerShowsItsOrder) {
  MainUIViewLogic* home = ToTaskLineHomeAtStageSix();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(Car().CheckOpen());
  CloseQueued();
  auto open = [] {
    auto data = std::make_shared<DiningCarViewData>();
    data->state = 2;
    Orv::ViewManager::Instance().ShowView<DiningCarViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
    return Wait([] { return Showing<DiningCarViewLogic>() != nullptr; }, 60 * 5);
  };
  ASSERT_TRUE(open());
  int previewed = 0;
  for (int f = 0; f < 60 * 3; ++f) {
    Frames(1);
    auto* preview = Showing<CosplayRewardViewLogic>();
    if (!preview || !preview->Content.Get()) continue;
    ++previewed;
    const auto* screen = engine::Canvas::Of(preview->gameObject())->rootCanvas()->gameObject().GetComponent<engine::RectTransform>();
    engine::Vector3 k[4];
    preview->Content->rectTransform()->GetWorldCorners(k);
    const float left = screen->transform().InverseTransformPoint(k[0]).x, right = screen->transform().InverseTransformPoint(k[2]).x;
    ASSERT_TRUE(left >= screen->rect().xMin() && right <= screen->rect().xMax())
        << "frame " << f << ": the preview spans " << left << " to " << right;
  }
  EXPECT_GT(previewed, 0) << "the last chest's rewards are previewed on the way in";
  for (int closeAt : {60, 150, 260}) {
    SCOPED_TRACE(closeAt);
    DiningCarViewLogic* screen = Showing<DiningCarViewLogic>();
    ASSERT_NE(screen, nullptr);
    const DiningCarNpcData wanted = *Car().GetData().mNpcDic.get(3);
    const auto& costs = Car().GetIceCreamNeedDic(true);
    for (size_t i = 0; i < wanted.needList.size(); ++i)
      Car().AddOwnDataByIdx(wanted.needList[i], *costs.get(wanted.needList[i]) * wanted.needNumList[i]);
    Wait([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
    screen->OnClickCompose();
    Frames(closeAt);
    screen->CloseView();
    Frames(60);
    ASSERT_TRUE(open());
    Frames(60 * 3);
    screen = Showing<DiningCarViewLogic>();
    for (int seat = 1; seat <= 3; ++seat) {
      DiningCarPeopleItemLogic* cell = screen->PeopleItem(seat);
      ASSERT_NE(cell, nullptr);
      const engine::GameObject& bubble = cell->BubbleImg->gameObject();
      const auto* g = bubble.GetComponent<engine::CanvasGroup>();
      EXPECT_TRUE(bubble.activeInHierarchy() && (!g || g->alpha > 0.99f) && bubble.transform().localScale().x > 0.99f)
          << "seat " << seat << "'s order card shows whole";
      EXPECT_FALSE(cell->mNpcData.needList.empty());
      EXPECT_EQ(cell->mItemList.size(), cell->mNpcData.needList.size()) << "one row per want";
    }
  }
}

// The make that serves the order reaching the first box; the gift is tapped `tap`: never, the moment the
// chest comes in, or while the make's flights are still under way (the box already reached).
class DiningCarBoxRunTest : public DiningCarRunTest {
 protected:
  enum class GiftTap { Never, AsTheChestComes, DuringTheFlights };
  void MakeReachesTheFirstBox(GiftTap tap) {
    MainUIViewLogic* home = ToTaskLineHomeAtStageSix();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(Car().CheckOpen());
    CloseQueued();
    const std::vector<int32_t> thresholds = Car().GetFoodConfigList();
    ASSERT_FALSE(thresholds.empty());
    Car().SetDiningCarProgressNum(thresholds[0] - 1);
    const DiningCarNpcData wanted = *Car().GetData().mNpcDic.get(3);
    const auto& costs = Car().GetIceCreamNeedDic(true);
    for (size_t i = 0; i < wanted.needList.size(); ++i)
      Car().AddOwnDataByIdx(wanted.needList[i], *costs.get(wanted.needList[i]) * wanted.needNumList[i]);
    int32_t boxCoins = 0;
    for (const ItemRewardVO& r : Car().GetFoodRewardList()[0])
      if (r.id == 1001) boxCoins += r.num;
    ASSERT_GT(boxCoins, 0) << "the first box holds coins";

    home->CheckRightTopPopShow(true);
    Frames(60);
    auto* icon = home->gameObject().GetComponentInChildren<DiningCarIconViewLogic>();
    ASSERT_NE(icon, nullptr);
    Tap(icon->gameObject(), 1);
    ASSERT_TRUE(Wait([] { return Showing<DiningCarViewLogic>() != nullptr; }, 60 * 5));
    DiningCarViewLogic* screen = Showing<DiningCarViewLogic>();
    Wait([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
    Frames(30);
    TopUIViewLogic* top = Showing<TopUIViewLogic>();
    ASSERT_NE(top, nullptr);
    const int coins = ObjectManager::GetInstance().itemDataModel->GetItemNum(1001);
    ASSERT_EQ(top->GoldText->text, std::to_string(coins));

    Tap(screen->UiBtn->gameObject(), 1);
    bool tapped = false, chestReady = false;
    int frame = 0;
    for (; frame < 60 * 20; ++frame) {
      Frames(1);
      TaskView_openbox_nodeLogic* chest = Showing<TaskView_openbox_nodeLogic>();
      const bool now = tap == GiftTap::AsTheChestComes ? chest != nullptr
                       : tap == GiftTap::DuringTheFlights
                           ? screen->mComposeAniIdx > 0 && Car().GetDiningCarProgressNum() >= thresholds[0]
                           : false;
      if (now && !tapped && (tap == GiftTap::AsTheChestComes || screen->BoxNode1->activeInHierarchy())) {
        tapped = true;
        Tap(*screen->BoxNode1, 1);
      }
      if (chest && chest->isEnableClick) chestReady = true;
      const int shown = std::atoi(top->GoldText->text.c_str());
      if (!chestReady) {
        ASSERT_LE(shown, coins + 5) << "frame " << frame << ": the counter counts the box's coins with no chest on screen";
      }
      if (chest && chest->isEnableClick) {
        Frames(30);
        chest->ClickClose();
        break;
      }
    }
    if (tap != GiftTap::Never) {
      EXPECT_TRUE(tapped) << "the gift was tapped";
    }
    EXPECT_TRUE(chestReady) << "the box's chest stands on screen with its claim button";
    Frames(60 * 4);
    EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(1001), coins + 5 + boxCoins);
    EXPECT_EQ(top->GoldText->text, std::to_string(coins + 5 + boxCoins)) << "the counter agrees after the claim";
  }
};

// The make that serves the order reaching the first box: the box's chest comes by itself once the flights
// have landed. Whether the player leaves it be or taps the gift the moment the chest comes in (the
// player's finger was on its way to it), the chest stands on screen with its rewards and its claim button
// before the top bar's coins count more than the order paid, and its claim brings the box's coins.
TEST_F(DiningCarBoxRunTest, TheFirstBoxsChestShowsItsRewardsBeforeItsCoinsReachTheCounter) { MakeReachesTheFirstBox(GiftTap::Never); }

TEST_F(DiningCarBoxRunTest, TheFirstBoxsChestShowsItsRewardsThoughTheGiftIsTappedAsItComesIn) {
  MakeReachesTheFirstBox(GiftTap::AsTheChestComes);
}

TEST_F(DiningCarBoxRunTest, TheFirstBoxsChestShowsItsRewardsThoughTheGiftIsTappedDuringTheFlights) {
  MakeReachesTheFirstBox(GiftTap::DuringTheFlights);
}

}  // namespace
}  // namespace yelvo::test
