// The whole game buying in its shop against the stand-in server: logged in, the top bar's coin counter
// is tapped through the input queue, the shop opens, a coin pack's buy button is tapped, the test store
// answers, the server verifies, the reward screen is collected; coins, the three purchase records and
// the server's "items" agree, no order stays open and a restart pays nothing again. A later start with
// an order the store still holds recovers it as a replenish mail and consumes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "activities/MailModel.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/app/Settings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/ScrollRect.h"
#include "engine/app/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "platform/TestStoreBridge.h"
#include "player/ItemDataModel.h"
#include "server/ServerManager.h"
#include "core/TimeManager.h"
#include "home/MainPopManager.h"
#include "platform/NativeBridge.h"
#include "player/UserDataModel.h"
#include "results/SuccessViewLogic.h"
#include "shop/PiggyBankModel.h"
#include "shop/PiggyBankShowViewLogic.h"
#include "shop/ProductType.h"
#include "shop/RemoveADsViewLogic.h"
#include "shop/ShopDataMode.h"
#include "shop/MonthCardShopItemLogic.h"
#include "shop/ShopItemLogic.h"
#include "shop/UserADDataModel.h"
#include "shop/ShopViewLogic.h"
#include "support/GameServerProcess.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class ShopRunTest : public StoreRunTestFixture {
 protected:
  static bool Peach(engine::Color32 c) { return c.r > 200 && c.r > c.g && c.g > c.b; }
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1001); }
  static std::string DeviceId() { return SDKManager::Instance().nativeManager->GetDeviceID(); }
  Json ServerSave() { return DeviceTestJson("/test/save"); }
};

TEST_F(ShopRunTest, ACoinPackIsBoughtVerifiedAndPaidOnceAndAnOpenOrderIsRecoveredAtTheNextStart) {
  engine::PlayerPrefs::UseMemory(false);  // the store file, for the later starts on this home
  WriteHome(ReadHome("task_line_home.json"));  // a player past the first level and the intro
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  ASSERT_TRUE(bar && bar->nodes.GoldNode.Get());
  Tap(bar->nodes.GoldNode->gameObject(), 60);
  ShopViewLogic* shop = Showing<ShopViewLogic>();
  ASSERT_NE(shop, nullptr) << "the coin counter opens the shop";
  Frames(60);
  ShopItemLogic* pack = nullptr;
  for (ShopItemLogic* cell : shop->Cells())
    if (cell->data().id == 1) pack = cell;
  ASSERT_NE(pack, nullptr) << "the pile of coins";
  const int before = Coins();
  engine::GameObject* buy = pack->curBgNode->FindDeep("buyBtn");
  ASSERT_NE(buy, nullptr);
  // The main page as drawn: the pack's green buy button beside its price, the peach backdrop below the list.
  if (auto frame = Picture()) {
    EXPECT_TRUE(Green(ColourAt(*frame, *buy, -70, -18)));
    const engine::Color32 band = frame->GetPixel32(320, 15);
    EXPECT_TRUE(Peach(band)) << int(band.r) << "," << int(band.g) << "," << int(band.b);
  }
  Tap(*buy, 1);
  ASSERT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; })) << "the server verified the order";
  Frames(90);
  auto* rewards = Showing<CommonReceiveRewardsViewLogic>();
  ASSERT_TRUE(rewards && rewards->btnClam.Get());
  Tap(rewards->btnClam->gameObject(), 120);
  EXPECT_EQ(Showing<CommonReceiveRewardsViewLogic>(), nullptr) << "collected";
  EXPECT_EQ(Coins(), before + 500);
  for (const char* key : {"PurchasedProduct", "PurchasedIdList", "PurchasedShopIdList"})
    EXPECT_FALSE(engine::PlayerPrefs::GetString(key, "").empty()) << key;
  EXPECT_NE(engine::PlayerPrefs::GetString("PurchasedIdList", "").find("yelvo.shop.1"), std::string::npos);
  EXPECT_TRUE(TestStoreBridge::OpenOrders().empty()) << "the order was consumed";
  ASSERT_TRUE(Wait([&] { return ServerSave()["items"].value("1001", -1) == Coins(); }, 600))
      << "the server's items agree: " << ServerSave()["items"].dump() << " against " << Coins();

  // The full page: its first row is the banner, whose page holds a green buy button too.
  shop = Showing<ShopViewLogic>();
  ASSERT_NE(shop, nullptr);
  shop->ShowMoreProduct();
  Frames(90);
  ASSERT_TRUE(shop->curShowStatus);
  ShopItemLogic* banner = shop->Cells().empty() ? nullptr : shop->Cells().front();
  ASSERT_TRUE(banner && banner->data().staticString == "topBannerList");
  engine::GameObject* pageBuy = nullptr;
  for (MonthCardShopItemLogic* page : banner->curBgNode->GetComponentsInChildren<MonthCardShopItemLogic>())
    if (!pageBuy && page->gameObject().activeInHierarchy() && page->curBgNode.Get())
      pageBuy = page->curBgNode->FindDeep("buyBtn");
  ASSERT_NE(pageBuy, nullptr) << "the banner shows a page";
  if (auto frame = Picture()) {
    EXPECT_TRUE(Green(ColourAt(*frame, *pageBuy, -70, -18)));
  }

  // A restart pays nothing again.
  const int after = Coins();
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  Frames(120);
  EXPECT_EQ(Coins(), after);
  EXPECT_EQ(Showing<CommonReceiveRewardsViewLogic>(), nullptr);

  // An order the store sold while the game was gone (its answer never arrived) comes back at the next start.
  ASSERT_TRUE(SoldWhileAway("yelvo.shop.4", R"({"id":4,"shopItemId":"yelvo.shop.4.android"})").is_object());
  const int gems = ObjectManager::GetInstance().itemDataModel->GetItemNum(1004);
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  const auto& mails = ObjectManager::GetInstance().mailModel->userMailVO.iMailVOList_Activity;
  ASSERT_TRUE(Wait([&] { return !mails.empty() && TestStoreBridge::OpenOrders().empty(); })) << "recovered and consumed";
  EXPECT_TRUE(Wait([&] { return testsupport::StoreCall(server_, "orders", {{"buyer", StoreBuyer()}}) == Json::array(); }))
      << "finished at the store too";
  ASSERT_EQ(mails.size(), 1u) << "the recovered order arrives as a replenish mail";
  EXPECT_TRUE(mails[0].isReplacementOrder);
  EXPECT_EQ(mails[0].RewardObtain, "1;1004;50");
  EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(1004), gems + 50) << "the server's counts arrived";
}

// The offers of a player past stage 6, logged in to the stand-in server: the collect of a won level shows
// an interstitial and counts it; the home queue opens the piggy bank's offer, its buy button is tapped, the
// store and /api/pay answer and the saved coins arrive while the bank closes as bought; then the remove-ads
// offer is bought, the server's "adFree" -1 is kept, the shop lists no remove-ads product and no
// interstitial follows.
TEST_F(ShopRunTest, ThePiggyBankPaysItsCoinsAndRemovingAdsEndsTheInterstitials) {
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  ObjectManager& models = ObjectManager::GetInstance();
  ReachStageSix();
  UserADDataModel& ads = *models.userADDataModel;
  Orv::NativeBridge& bridge = Orv::NativeBridge::Instance();
  bridge.ads.interstitialReady = true;

  auto results = std::make_shared<SuccessViewData>();
  results->rewardList = {ItemVO(1001, 20)};
  Orv::ViewManager::Instance().ShowView<SuccessViewLogic>(results, Orv::ViewManager::ViewLayer::NORMAL, false);
  ASSERT_TRUE(Wait([] { return Showing<SuccessViewLogic>() != nullptr; }));
  Frames(120);
  Showing<SuccessViewLogic>()->OnClickHome();
  ASSERT_TRUE(Wait([] { return Showing<SuccessViewLogic>() == nullptr; }));
  EXPECT_EQ(bridge.ads.interstitialsShown, 1) << "the collect showed an interstitial";
  EXPECT_EQ(ads.GetCurDayInterstitialCount(), 1);
  EXPECT_NE(engine::PlayerPrefs::GetString("USER_AD_DATA", "").find("\"interstitialTimestamp\":" +
                                                                    std::to_string(ads.GetInterstitialTimestamp())),
            std::string::npos);
  // Back home, a player on the registration day with an interstitial today gets the remove-ads offer, and
  // the piggy bank's offer once the bank has opened. When the bank opened before the arrival (its check
  // runs on the game's timer, so on a slow build it can come first), the queue shows the bank first and
  // the remove-ads offer comes after it has been bought.
  MainPopManager& queue = MainPopManager::Instance();
  auto removeAdsOnArrival = [&](bool afterTheBank) {
    // After the bank the visit's queue has had its turn; the offer opens as the queue opens it.
    if (afterTheBank && !Showing<RemoveADsViewLogic>()) {
      models.userDataModel->userDataVo.lastRegisterTime = Orv::TimeManager::GetTimeStamp(true);
      ads.userADDataVO.noAdsPopDayID.clear();
      EXPECT_TRUE(ads.JudgeIsPopRemoveAdsBoard());
      queue.OpenPopView(queue.CheckPopIdValue(MainPopId::REMOVE_ADS, MainPopType::DEFALUT));
    }
    ASSERT_TRUE(Wait([] { return Showing<RemoveADsViewLogic>() != nullptr; })) << "the arrival pops the remove-ads offer";
    EXPECT_EQ(ads.userADDataVO.noAdsPopDayID, Orv::TimeManager::GetTodayDayID());
    Frames(60);
    Showing<RemoveADsViewLogic>()->OnClickCloseBtn();
    Frames(120);
  };
  auto buyTheBank = [&] {
    PiggyBankModel& bank = *models.piggyBankModel;
    bank.CheckPiggyBankOpen();
    ASSERT_TRUE(bank.judgePiggyBankOpen()) << "a bank opens once condition 6 holds";
    bank.ChangeCollectCoin(40);
    const int saved = bank.userPiggyBankVO.CurPiggyBankCoin;
    if (!Showing<PiggyBankShowViewLogic>()) {
      // Opened as the home icon opens it (the arrival's queue may have shown it already).
      auto offer = std::make_shared<PiggyBankShowViewData>();
      offer->state = 2;
      Orv::ViewManager::Instance().ShowView<PiggyBankShowViewLogic>(offer, Orv::ViewManager::ViewLayer::NORMAL, true);
    }
    ASSERT_TRUE(Wait([] { return Showing<PiggyBankShowViewLogic>() != nullptr; }));
    Frames(60);
    const int before = Coins();
    Tap(*Showing<PiggyBankShowViewLogic>()->gameObject().FindDeep("BuyBtn"), 30);
    ASSERT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; })) << "the server verified the bank";
    Frames(90);
    Tap(Showing<CommonReceiveRewardsViewLogic>()->btnClam->gameObject(), 120);
    EXPECT_EQ(Coins(), before + saved) << "the bank pays exactly its coins";
    EXPECT_FALSE(bank.userPiggyBankVO.isOpen);
    EXPECT_TRUE(bank.userPiggyBankVO.hadBuy);
    EXPECT_NE(engine::PlayerPrefs::GetString("USER_PIGGYBANK", "").find("\"hadBuy\":true"), std::string::npos);
    EXPECT_EQ(Showing<PiggyBankShowViewLogic>(), nullptr);
    Frames(60);
  };
  ASSERT_TRUE(Wait([] { return Showing<RemoveADsViewLogic>() || Showing<PiggyBankShowViewLogic>(); }))
      << "the arrival pops its offers";
  if (Showing<PiggyBankShowViewLogic>()) {
    buyTheBank();
    ASSERT_FALSE(HasFatalFailure());
    removeAdsOnArrival(true);
  } else {
    removeAdsOnArrival(false);
    ASSERT_FALSE(HasFatalFailure());
    buyTheBank();
  }
  ASSERT_FALSE(HasFatalFailure());

  models.userDataModel->userDataVo.lastRegisterTime = Orv::TimeManager::GetTimeStamp(true);
  ads.userADDataVO.noAdsPopDayID.clear();  // as on the next day
  ASSERT_TRUE(ads.JudgeIsPopRemoveAdsBoard());
  queue.OpenPopView(queue.CheckPopIdValue(MainPopId::REMOVE_ADS, MainPopType::DEFALUT));
  ASSERT_TRUE(Wait([] { return Showing<RemoveADsViewLogic>() != nullptr; }));
  Frames(60);
  Showing<RemoveADsViewLogic>()->OnClickBuyBtn();
  ASSERT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; })) << "the server verified ad removal";
  Frames(90);
  Tap(Showing<CommonReceiveRewardsViewLogic>()->btnClam->gameObject(), 120);
  EXPECT_EQ(ads.GetRemovedTimestamp(), -1) << "the server's adFree";
  EXPECT_NE(engine::PlayerPrefs::GetString("USER_AD_DATA", "").find("\"adRemovedTimestamp\":-1"), std::string::npos);
  EXPECT_EQ(Showing<RemoveADsViewLogic>(), nullptr) << "the offer closed on its purchase";
  for (const ShopVO& p : models.shopDataModel->GetShopList())
    EXPECT_NE(p.type, static_cast<int>(ProductType::REMOVEAD)) << "the shop lists no remove-ads product";
  EXPECT_FALSE(ads.IsInterstitialCD()) << "no interstitial follows the next collect";
  EXPECT_FALSE(ads.JudgeIsPopRemoveAdsBoard());
}

}  // namespace
}  // namespace yelvo::test
namespace yelvo::test {
namespace {

// The shop's list under the window's mouse: a drag that starts on a card, between cards or beside them
// moves the list by the finger's way, slow or flung, and the wheel turns it on down to its end and back.
TEST_F(ShopRunTest, TheListFollowsTheMouseDragAndTheWheel) {
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  ASSERT_TRUE(bar && bar->nodes.GoldNode.Get());
  Tap(bar->nodes.GoldNode->gameObject(), 60);
  ShopViewLogic* shop = Showing<ShopViewLogic>();
  ASSERT_NE(shop, nullptr);
  Frames(60);
  engine::ScrollRect* list = shop->scrollView->GetScrollRect();
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->contentBounds().size().y, list->viewBounds().size().y) << "a list longer than its window";
  const float x = engine::Screen::width() / 2.0f, side = 20.0f;
  struct Case {
    const char* name;
    float x, y;
    int steps;  // moves of 10 px upward; fewer frames between them fling
    int framesEach;
  } cases[] = {{"slow, in the middle", x, 300, 15, 2}, {"fast, in the middle", x, 300, 15, 0}, {"beside the cards", side, 300, 15, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list->set_verticalNormalizedPosition(1);
    list->StopMovement();
    Frames(5);
    const float before = list->content->anchoredPosition().y;
    engine::Input::QueueMouseButton(0, true, {c.x, c.y});
    Frames(2);
    for (int i = 1; i <= c.steps; ++i) {
      engine::Input::QueueMouseMove({c.x, c.y + 10.0f * i});
      Frames(c.framesEach > 0 ? c.framesEach : (i % 3 == 0 ? 1 : 0));
    }
    Frames(1);
    const float moved = list->content->anchoredPosition().y - before;
    engine::Input::QueueMouseButton(0, false, {c.x, c.y + 10.0f * c.steps});
    Frames(30);
    // The content follows the finger less the drag's starting threshold.
    EXPECT_GT(moved, 10.0f * c.steps - 40) << "moved " << moved;
    EXPECT_LT(list->verticalNormalizedPosition(), 0.99f);
  }
  // The wheel over the list: turned towards the player it goes on down to the end, then back up.
  list->set_verticalNormalizedPosition(1);
  list->StopMovement();
  engine::Input::QueueMouseMove({x, engine::Screen::height() / 2.0f});
  Frames(2);
  for (int i = 0; i < 200 && list->verticalNormalizedPosition() > 0.001f; ++i) {
    engine::Input::QueueWheel(-1);
    Frames(1);
  }
  EXPECT_LE(list->verticalNormalizedPosition(), 0.001f) << "the wheel reaches the list's end";
  for (int i = 0; i < 200 && list->verticalNormalizedPosition() < 0.999f; ++i) {
    engine::Input::QueueWheel(1);
    Frames(1);
  }
  EXPECT_GE(list->verticalNormalizedPosition(), 0.999f) << "and its top";
}

}  // namespace
}  // namespace yelvo::test
