// The decoration shop played as a player plays it, on a prepared home (tests/e2e/shop_home.json: a task
// of area 2 received, so the garden theme of area 1 is open; town 1 visited and its flower bed built with
// its first look; 20 stars and 300 coins), the main line moved on to stage 10 (past condition 37), every
// tap through the input queue: the home screen's left-column icon opens the shop, the garden theme is
// tapped open, its first skin's buy button opens the chooser in the shop's star context, its OK pays the
// stars and the skin is owned. The chooser's OK ends it without the shop (its callback belongs to the
// close path); the next skin, a coin skin, opened from the shop again and closed with the chooser's close
// button brings the shop back. After a restart the flower bed still shows the bought skin.
// Then the chooser's diamond gift on the same home with few diamonds, bought through the desktop store.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/ActivityDataVO.h"
#include "core/TimeManager.h"
#include "e2e/StoreRunTestFixture.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/base/Time.h"
#include "home/BackBtnViewLogic.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/MainUIButtonType.h"
#include "home/QuitGameAlertViewLogic.h"
#include "platform/TestStoreBridge.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayChooseDiamondModel.h"
#include "skins/CosplayChoose_Star.h"
#include "skins/CosplayChoseDiamondViewLogic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "skins/MoneyForSkinItemLogic.h"
#include "skins/MoneyForSkinModel.h"
#include "skins/MoneyForSkinSecondItemLogic.h"
#include "skins/MoneyForSkinViewLogic.h"
#include "story/engine/StoryCommandLine.h"
#include "town/ITownCosplayItem.h"
#include "town/TownMapCtrl.h"

namespace yelvo::test {
namespace {

constexpr int kFlowerBed = 1003;

// The shop's path on a home screen, over either fixture: taps through the input queue, the home queue's
// pop-ups put away, the left-column icon, the shop it opens and its first theme opened.
template <class Base>
class ShopHomeRun : public Base {
 protected:
  // A finger's tap on a UI object through the input queue.
  static void Touch(engine::GameObject& obj, int after) {
    engine::Canvas* canvas = obj.GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(cam, obj.transform().position());
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    Base::Frames(1);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Base::Frames(after);
  }
  static int Stars() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1002); }
  // The home screen with the home queue's pop-ups closed (null when it is not showing).
  static MainUIViewLogic* ClearedHome() {
    MainUIViewLogic* main = OpenView<MainUIViewLogic>();
    if (!main || !main->gameObject().activeInHierarchy()) return nullptr;
    for (int i = 0; i < 6; ++i) {
      bool closed = false;
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
        Orv::BaseViewLogic* v = h.Get();
        if (!v || v == main || dynamic_cast<TownViewLogic*>(v) || v->gameObject().name().rfind("TopUIView", 0) == 0 ||
            v->gameObject().name().rfind("CharacterView", 0) == 0)
          continue;
        v->CloseViewAin();
        closed = true;
        break;
      }
      if (!closed) break;
      Base::Frames(60);
    }
    return OpenView<MainUIViewLogic>();
  }
  // The left column's shop icon, when it shows.
  static engine::GameObject* ShopIcon(MainUIViewLogic& main) {
    auto icon = main.systemButtonMap.find(MainUIButtonType::MoneyForSkinIconUIView_Left);
    if (icon == main.systemButtonMap.end() || !icon->second.Get() || !icon->second->activeInHierarchy()) return nullptr;
    return icon->second.Get();
  }
  // The shop's icon brought up to date and tapped; null (nothing tapped) when the left column does not show it.
  static engine::GameObject* TapTheShopIcon(MainUIViewLogic& main) {
    main.UpdateMainUIButton(MainUIButtonType::MoneyForSkinIconUIView_Left);
    Base::Frames(30);
    engine::GameObject* icon = ShopIcon(main);
    if (icon) Touch(*icon, 60);
    return icon;
  }
  // The shop's first theme (the garden) tapped open; null when the shop or the theme is missing.
  static MoneyForSkinItemLogic* OpenGarden(MoneyForSkinViewLogic& shop) {
    MoneyForSkinItemLogic* garden = shop.Item(0);
    if (!garden || garden->Data->dataVO.dataVO.id != 1) return nullptr;
    engine::GameObject* tapArea = garden->gameObject().Find("contentNode/tapArea");
    if (!tapArea) return nullptr;
    Touch(*tapArea, 120);
    return garden->mIsDisplay ? garden : nullptr;
  }
};

class DecorationShopRunTest : public ShopHomeRun<TownRunTestFixture> {
 protected:
  MainUIViewLogic* Home(bool fresh) {
    if (fresh) {
      nlohmann::json home = ReadHome("town_home.json");
      home.update(ReadHome("shop_home.json"));
      WriteHome(home);
    }
    StoryCommandLine::EnterGameWhenTitleIsReady();  // past the title as the developer switches enter
    Start();
    FramesUntil([] {
      MainUIViewLogic* m = OpenView<MainUIViewLogic>();
      return m && m->gameObject().activeInHierarchy() && !Orv::ViewManager::Instance().GetTouchMaskVisible();
    }, 60 * 40);
    Frames(60);
    return ClearedHome();
  }
};

TEST_F(DecorationShopRunTest, ASkinIsBoughtForStarsFromTheHomeIconAndKept) {
  engine::PlayerPrefs::UseMemory(false);
  MainUIViewLogic* main = Home(true);
  ASSERT_NE(main, nullptr);
  // Past condition 37 (stage 8): the levels won since the prepared home was saved.
  ObjectManager::GetInstance().gameDataModel->gameDataVO->stage = 10;
  engine::GameObject* icon = TapTheShopIcon(*main);
  ASSERT_NE(icon, nullptr) << "the left column shows the shop icon";
  MoneyForSkinViewLogic* shop = OpenView<MoneyForSkinViewLogic>();
  ASSERT_NE(shop, nullptr) << "the tap opened the shop";
  MoneyForSkinItemLogic* garden = OpenGarden(*shop);
  ASSERT_NE(garden, nullptr) << "the garden theme tapped open";
  MoneyForSkinSecondItemLogic* first = garden->SecondItem(0);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->mCanBuy);
  ASSERT_EQ(first->mCellData.slotId, kFlowerBed);
  const int skin = first->mCellData.skinId, price = first->mCellData.price;
  const int stars = Stars();
  ASSERT_GE(stars, price);
  Touch(*first->confirmBtn, 90);
  CosplayChoseViewLogic* chooser = OpenView<CosplayChoseViewLogic>();
  ASSERT_NE(chooser, nullptr) << "the chooser opened over the closed shop";
  EXPECT_EQ(OpenView<MoneyForSkinViewLogic>(), nullptr);
  ASSERT_NE(std::dynamic_pointer_cast<CosplayChoose_Star>(chooser->Data), nullptr);
  ASSERT_TRUE(chooser->OkBtn->gameObject().activeInHierarchy());
  Touch(chooser->OkBtn->gameObject(), 240);
  EXPECT_EQ(Stars(), stars - price);
  EXPECT_FALSE(ObjectManager::GetInstance().cosplayDataModel->isCosplayLock(kFlowerBed, skin));
  EXPECT_EQ(Town().GetCurCosplayIdBySlotId(kFlowerBed), skin);
  EXPECT_EQ(OpenView<CosplayChoseViewLogic>(), nullptr) << "the OK ended the chooser";
  EXPECT_EQ(OpenView<MoneyForSkinViewLogic>(), nullptr) << "a purchase does not bring the shop back";

  // The shop again from its icon: the bought skin counted, and the next one is a coin skin of the flower
  // bed, opened from its cell and closed with the chooser's close button.
  main = OpenView<MainUIViewLogic>();
  ASSERT_NE(main, nullptr);
  icon = ShopIcon(*main);
  ASSERT_NE(icon, nullptr);
  Touch(*icon, 60);
  shop = OpenView<MoneyForSkinViewLogic>();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->Item(0), nullptr);
  EXPECT_EQ(shop->Item(0)->progressText->text, "1/8") << "the bought skin is counted";
  garden = OpenGarden(*shop);
  ASSERT_NE(garden, nullptr);
  MoneyForSkinSecondItemLogic* next = garden->SecondItem(0);
  ASSERT_NE(next, nullptr);
  ASSERT_EQ(next->mCellData.slotId, kFlowerBed);
  ASSERT_EQ(next->mConsumyType, CosplayConsumeType::CCT_COIN);
  ASSERT_TRUE(next->previewBtn->activeInHierarchy());
  Touch(*next->previewBtn, 90);
  chooser = OpenView<CosplayChoseViewLogic>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(OpenView<MoneyForSkinViewLogic>(), nullptr);
  ASSERT_TRUE(chooser->CloseBtn->gameObject().activeInHierarchy());
  Touch(chooser->CloseBtn->gameObject(), 120);
  EXPECT_EQ(OpenView<CosplayChoseViewLogic>(), nullptr);
  shop = OpenView<MoneyForSkinViewLogic>();
  ASSERT_NE(shop, nullptr) << "closing the chooser over a coin skin brings the shop back";
  EXPECT_EQ(shop->Data->state, 0);
  EXPECT_EQ(Town().GetCurCosplayIdBySlotId(kFlowerBed), skin) << "the close put the bought skin back";
  shop->OnClickUIClose(1);
  Frames(60);
  engine::PlayerPrefs::Save();
  RestartEngine();
  StartToTitle();
  EXPECT_EQ(Stars(), stars - price);
  EXPECT_EQ(Town().GetCurCosplayIdBySlotId(kFlowerBed), skin) << "the slot keeps the skin after a restart";
  engine::PlayerPrefs::UseMemory(true);
}

// The whole theme previewed on the town from the shop: every home button is put away while the preview
// shows (the shop's own icon too), the preview's back arrow takes a quick click (the pointer arriving and
// the button going down and up in one frame) and brings the shop back; the back key then closes the shop
// as its close button does, without asking to quit.
TEST_F(DecorationShopRunTest, ThePreviewHidesEveryHomeButtonItsArrowTakesAQuickClickAndTheBackKeyClosesTheShop) {
  MainUIViewLogic* main = Home(true);
  ASSERT_NE(main, nullptr);
  ObjectManager::GetInstance().gameDataModel->gameDataVO->stage = 10;
  engine::GameObject* icon = TapTheShopIcon(*main);
  ASSERT_NE(icon, nullptr);
  MoneyForSkinViewLogic* shop = OpenView<MoneyForSkinViewLogic>();
  ASSERT_NE(shop, nullptr);
  MoneyForSkinItemLogic* garden = shop->Item(0);
  ASSERT_NE(garden, nullptr);
  ASSERT_TRUE(garden->previewBtn->activeInHierarchy());
  Touch(*garden->previewBtn, 240);
  BackBtnViewLogic* back = OpenView<BackBtnViewLogic>();
  ASSERT_NE(back, nullptr) << "the theme shows on the town with its back arrow";
  EXPECT_EQ(OpenView<MoneyForSkinViewLogic>(), nullptr);
  main = OpenView<MainUIViewLogic>();
  ASSERT_NE(main, nullptr);
  for (const auto& [type, button] : main->systemButtonMap)
    EXPECT_FALSE(button.Get() && button->activeInHierarchy()) << MainUIButtonAssetName(type) << " shows over the preview";

  engine::GameObject& arrow = back->BackBtn->gameObject();
  engine::Canvas* canvas = arrow.GetComponentInParent<engine::Canvas>();
  engine::Vector3 corners[4];  // the arrow's pivot is its top left corner: the click goes to its middle
  arrow.rectTransform()->GetWorldCorners(corners);
  const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(
      canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr, (corners[0] + corners[2]) * 0.5f);
  engine::Input::QueueMouseMove(at);
  engine::Input::QueueMouseButton(0, true, at);
  engine::Input::QueueMouseButton(0, false, at);
  FramesUntil([] { return OpenView<MoneyForSkinViewLogic>() != nullptr; }, 60 * 5);
  shop = OpenView<MoneyForSkinViewLogic>();
  ASSERT_NE(shop, nullptr) << "the quick click on the arrow ended the preview and brought the shop back";
  EXPECT_EQ(OpenView<BackBtnViewLogic>(), nullptr);
  Frames(60);

  const engine::Handle<engine::GameObject> open(&shop->gameObject());
  engine::Input::QueueBackKey();
  Frames(60);
  EXPECT_FALSE(open.Get() && open->activeInHierarchy()) << "the back key closes the shop";
  EXPECT_EQ(OpenView<QuitGameAlertViewLogic>(), nullptr) << "the back key on the shop does not ask to quit";
}

// The chooser's diamond gift on a diamond-short home (the shop's prepared home: no diamonds; the main line
// at stage 10, the gift's stage), logged in to the stand-in server: the shop's buy button opens the
// chooser, which starts the offer and shows its button with the count-down; the button hides the chooser
// and opens the gift. A coin pack bought through the desktop store meanwhile leaves the gift open; the
// gift's own purchase pays its rewards, ends the offer and closes it, and the chooser, shown again, drops
// the button.
class ChooserDiamondGiftRunTest : public ShopHomeRun<StoreRunTestFixture> {
 protected:
  static CosplayChooseDiamondModel& Gift() { return *ObjectManager::GetInstance().cosplayChooseDiamondModel; }
  static int Count(int item) { return ObjectManager::GetInstance().itemDataModel->GetItemNum(item); }
  // The purchase's reward screen claimed through its button.
  static bool ClaimRewards() {
    if (!Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; }, 60 * 30)) return false;
    Frames(90);
    CommonReceiveRewardsViewLogic* rewards = Showing<CommonReceiveRewardsViewLogic>();
    if (!rewards || !rewards->btnClam.Get()) return false;
    Tap(rewards->btnClam->gameObject(), 120);
    return Showing<CommonReceiveRewardsViewLogic>() == nullptr;
  }
};

TEST_F(ChooserDiamondGiftRunTest, TheGiftShowsInTheChooserAndIsBoughtThroughTheDesktopStore) {
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("town_home.json"));
  home.update(ReadHome("shop_home.json"));
  home.update(ReadHome("diamond_gift_home.json"));
  WriteHome(home);
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  MainUIViewLogic* main = ClearedHome();
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(ObjectManager::GetInstance().gameDataModel->gameDataVO->stage, Gift().openLimitLevel);
  ASSERT_LT(Count(1004), Gift().diamondLimitValue) << "few diamonds";
  ASSERT_TRUE(Gift().CosplayDiamondGiftIsOpen());
  engine::GameObject* icon = TapTheShopIcon(*main);
  ASSERT_NE(icon, nullptr);
  MoneyForSkinViewLogic* shop = Showing<MoneyForSkinViewLogic>();
  ASSERT_NE(shop, nullptr);
  MoneyForSkinItemLogic* garden = OpenGarden(*shop);
  ASSERT_NE(garden, nullptr);
  ASSERT_NE(garden->SecondItem(0), nullptr);
  // The clock stands while the chooser opens: its count-down text and the model's value are read at the
  // same moment.
  engine::Clock::SetNowMillis(engine::Clock::UnixMillis(), false);
  Touch(*garden->SecondItem(0)->confirmBtn, 90);
  CosplayChoseViewLogic* chooser = Showing<CosplayChoseViewLogic>();
  ASSERT_NE(chooser, nullptr) << "the chooser in the shop's context";
  EXPECT_EQ(Gift().GetStatus(), ActivityStatus::PLAYING) << "the opening started the offer";
  ASSERT_TRUE(chooser->diamondBtn.Get() && chooser->diamondBtn->gameObject().activeInHierarchy()) << "the gift button";
  const std::string countDown = chooser->countDownTimeText->text;
  EXPECT_GT(Gift().GetCountDownTime(), 7200 - 10) << "the pack's two hours, just begun";
  EXPECT_EQ(countDown, Orv::TimeManager::GetTimeFormatString(Gift().GetCountDownTime())) << countDown;
  engine::Clock::SetNowMillis(engine::Clock::UnixMillis() + 61 * 1000, false);  // a minute later
  Wait([&] { return chooser->countDownTimeText->text != countDown; }, 60 * 3);
  EXPECT_NE(chooser->countDownTimeText->text, countDown) << "it counts down";

  Touch(chooser->diamondBtn->gameObject(), 60);
  CosplayChoseDiamondViewLogic* gift = Showing<CosplayChoseDiamondViewLogic>();
  ASSERT_NE(gift, nullptr) << "the button opened the gift";
  EXPECT_FALSE(chooser->gameObject().activeSelf()) << "the chooser steps aside";
  ASSERT_TRUE(gift->productInfo.has_value());
  EXPECT_EQ(gift->productInfo->id % 1000, 84);

  // Another product's purchase result while the gift is open: a coin pack through the desktop store.
  ShopDataMode& store = *ObjectManager::GetInstance().shopDataModel;
  const std::vector<ShopVO> packs = store.GetShopListByProductType(static_cast<int>(ProductType::GOLD));
  ASSERT_FALSE(packs.empty());
  store.PurchaseProduct(packs.front());
  ASSERT_TRUE(ClaimRewards()) << "the coin pack completed";
  EXPECT_NE(Showing<CosplayChoseDiamondViewLogic>(), nullptr) << "another product's result leaves the gift open";
  EXPECT_EQ(Gift().GetStatus(), ActivityStatus::PLAYING);

  const int diamonds = Count(1004), coins = Count(1001);
  engine::GameObject* buy = gift->BuyText.Get() ? &gift->BuyText->transform().parent()->gameObject() : nullptr;
  ASSERT_NE(buy, nullptr);
  Touch(*buy, 1);
  ASSERT_TRUE(ClaimRewards()) << "the store and the server completed the gift";
  EXPECT_EQ(Count(1004), diamonds + 300) << "the gift's diamonds";
  EXPECT_EQ(Count(1001), coins + 1500) << "the gift's coins";
  EXPECT_TRUE(TestStoreBridge::OpenOrders().empty()) << "both orders consumed";
  EXPECT_EQ(Showing<CosplayChoseDiamondViewLogic>(), nullptr) << "the bought gift closed";
  EXPECT_EQ(Gift().userCosplayDiamondModelData.endTime, 0) << "the offer ended";
  chooser = Showing<CosplayChoseViewLogic>();
  ASSERT_NE(chooser, nullptr) << "the chooser is shown again";
  Wait([&] { return !chooser->diamondBtn->gameObject().activeSelf(); }, 60 * 3);
  EXPECT_FALSE(chooser->diamondBtn->gameObject().activeSelf()) << "the gift button goes";
}

}  // namespace
}  // namespace yelvo::test
