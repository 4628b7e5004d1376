// The month card in the whole game against the stand-in server: a player past the cards' condition buys
// the middle card from the shop banner (the test store pays, /api/pay verifies), the receive view pays the
// first day and the garden skin and closes onto the skin's slot; the card's page shows it claimed and its
// server item reaches the server's prefs. After a restart the card keeps its days; on the next local day
// (of the server's time) the sign-in's banner pays the daily reward once; past its days the card is for
// sale again; the same player on an empty store takes the server's save and has the card back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "core/EventManager.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/base/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "home/TopUIViewLogic.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "platform/NativeBridge.h"
#include "platform/TestStoreBridge.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "seasonevents/SignInViewLogic.h"
#include "server/ServerManager.h"
#include "shop/MonthCardModel.h"
#include "shop/MonthCardReceiveRewardsViewLogic.h"
#include "shop/MonthCardShopItemLogic.h"
#include "shop/MonthCardViewItemLogic.h"
#include "shop/ShopItemLogic.h"
#include "shop/ShopViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "ui/CommonAlertViewLogic.h"
#include "ui/NestPageListView.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr int kMiddleCard = 32;  // the pack's middle card: 120 gems, then 250 coins and a bulb a day
constexpr int kGardenSlot = 2003;

class MonthCardRunTest : public StoreRunTestFixture {
 protected:
  void SetUp() override {
    StoreRunTestFixture::SetUp();
    engine::PlayerPrefs::UseMemory(false);
    engine::Clock::SetTimeZoneOffsetMinutes(0);
    // A short upload interval, so the card's server item reaches the server within the run.
    remote_ = fs::temp_directory_path() / ("yelvo_monthcard_remote_" + std::to_string(::getpid()) + ".json");
    engine::Files::WriteAllText(remote_.string(), R"({"DataSyncInterval":"2"})");
    ::setenv("YELVO_REMOTE_CONFIG_FILE", remote_.string().c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("YELVO_REMOTE_CONFIG_FILE");
    fs::remove(remote_);
    StoreRunTestFixture::TearDown();
  }
  static MonthCardModel& Cards() { return *ObjectManager::GetInstance().monthCardModel; }
  static int Num(int item) { return ObjectManager::GetInstance().itemDataModel->GetItemNum(item); }
  static ShopVO Middle() {
    for (const ShopVO& p : Cards().GetMonthCardShopList())
      if (p.id == kMiddleCard) return p;
    return {};
  }
  static MonthCardItemData& MiddleCard() {
    static MonthCardItemData none;
    MonthCardItemData* card = Cards().GetMonthCardItemDataByShopVO(Middle());
    if (!card) ADD_FAILURE() << "the middle card is not for sale";
    return card ? *card : none;
  }
  // The line's home with the main line past stage 20 (the cards' condition 42).
  static nlohmann::json CardsHome() {
    nlohmann::json home = ReadHome("task_line_home.json");
    nlohmann::json stage = nlohmann::json::parse(home["GAME_STAGE_DATA"].get<std::string>());
    stage["stage"] = 25;
    stage["level_id"] = 25;
    home["GAME_STAGE_DATA"] = stage.dump();
    return home;
  }
  Json ServerSave() { return DeviceTestJson("/test/save"); }
  // The shop from the top bar's coin counter, its banner turned to the card's page.
  static MonthCardShopItemLogic* ShopPageOfTheCard() {
    TopUIViewLogic* bar = Showing<TopUIViewLogic>();
    if (!bar || !bar->nodes.GoldNode.Get()) return Missing("the top bar's coin counter");
    Tap(bar->nodes.GoldNode->gameObject(), 60);
    ShopViewLogic* shop = Showing<ShopViewLogic>();
    if (!shop) return Missing("the shop from the coin counter");
    Frames(60);
    ShopItemLogic* banner = nullptr;
    for (ShopItemLogic* cell : shop->Cells())
      if (cell->data().staticString == "topBannerList") banner = cell;
    if (!banner || !banner->pageListView.Get()) return Missing("the shop's banner");
    ShopItemLogic::_autoFilpPage = false;  // the page stays while the finger moves to it
    for (size_t i = 0; i < banner->topBannerList.size(); ++i)
      if (banner->topBannerList[i].id == kMiddleCard) banner->pageListView->FlipPageLeftRight(false, static_cast<int>(i) + 1);
    Frames(90);
    for (MonthCardShopItemLogic* page : banner->curBgNode->GetComponentsInChildren<MonthCardShopItemLogic>())
      if (page->gameObject().activeInHierarchy() && page->data().id == kMiddleCard) return page;
    return Missing("the middle card's page");
  }
  static MonthCardShopItemLogic* Missing(const char* what) {
    ADD_FAILURE() << "no " << what;
    return nullptr;
  }
  // The pop-ups the home queue opens on arriving (the ice-breaker gift, the rating question and the like),
  // each closed, until the queue has no more: only the home's own views stay.
  static void CloseArrivalPopUps() {
    const std::set<std::string> home = {"TopUIView(Clone)", "TownView(Clone)", "CharacterView(Clone)", "MainUIView(Clone)"};
    for (int round = 0; round < 12; ++round) {
      Orv::BaseViewLogic* pop = nullptr;
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
        if (Orv::BaseViewLogic* v = h.Get(); v && !home.count(v->gameObject().name()) && !v->IsClosed() &&
                                             v->gameObject().activeInHierarchy())
          pop = v;
      if (!pop) return;
      pop->CloseView();
      Frames(90);
    }
  }
  // The server's clock moved on by `seconds` (every reply sets the clock again, so as a difference).
  static void ServerLater(int64_t seconds) {
    ServerManager& server = ServerManager::Instance();
    server.SetTimeDifference(static_cast<int32_t>(server.serverModel.TimeDifference() + seconds));
  }
  static void CloseShop() {
    if (ShopViewLogic* shop = Showing<ShopViewLogic>()) shop->CloseView();
    Frames(60);
  }
  fs::path remote_;
};

TEST_F(MonthCardRunTest, ACardBoughtInTheShopPaysEachLaterDayUntilItsDaysRunOut) {
  WriteHome(CardsHome());
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  CloseArrivalPopUps();
  ASSERT_EQ(Cards().GetMonthCardShopList().size(), 3u) << "the pack sells three cards past condition 42";
  EXPECT_EQ(Cards().JudgeMonthCardProGrade(Middle()), 1);
  EXPECT_EQ(Cards().JudgeIntradayIsGetReward(MiddleCard()), 1);

  // Bought from the shop banner: the store, /api/pay, then the receive view with the first day and the skin.
  MonthCardShopItemLogic* page = ShopPageOfTheCard();
  ASSERT_NE(page, nullptr) << "the banner shows the middle card";
  EXPECT_EQ(page->cardState, 1);
  ASSERT_TRUE(page->buyBtn->activeInHierarchy());
  EXPECT_TRUE(page->cosplayNode->activeInHierarchy()) << "the garden skin not owned yet";
  const int coins = Num(1001), gems = Num(1004), bulbs = Num(2002);
  Tap(*page->buyBtn.Get(), 1);
  ASSERT_TRUE(Wait([] { return Showing<MonthCardReceiveRewardsViewLogic>() != nullptr; })) << "the server verified the order";
  Frames(60);
  EXPECT_TRUE(TestStoreBridge::OpenOrders().empty()) << "the order was consumed";
  EXPECT_EQ(Num(1004), gems + 120) << "the purchase reward, from the server";
  EXPECT_EQ(Num(1001), coins + 250) << "the first day's coins";
  EXPECT_EQ(Num(2002), bulbs + 1);
  EXPECT_FALSE(ObjectManager::GetInstance().cosplayDataModel->isCosplayLock(kGardenSlot, 3)) << "the garden skin is given";
  EXPECT_EQ(Cards().JudgeIntradayIsGetReward(MiddleCard()), 3) << "the day of purchase counts as claimed";
  EXPECT_EQ(Cards().GetMonthCardRemainDays(MiddleCard()), 29);
  auto* receive = Showing<MonthCardReceiveRewardsViewLogic>();
  engine::GameObject* close = receive->gameObject().FindDeep("CloseBtn");
  ASSERT_NE(close, nullptr);
  Tap(*close, 90);
  EXPECT_EQ(Showing<MonthCardReceiveRewardsViewLogic>(), nullptr);
  EXPECT_EQ(Showing<ShopViewLogic>(), nullptr) << "the view the card was bought from closes as the camera goes to the slot";

  // The card's page shows it claimed; its server item reaches the server's prefs.
  page = ShopPageOfTheCard();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->cardState, 3);
  EXPECT_TRUE(page->receivedBtn->activeInHierarchy());
  EXPECT_FALSE(page->cosplayNode->activeInHierarchy()) << "the skin is owned now";
  CloseShop();
  const std::string item = ServerManager::Instance().GetServerItem(MonthCardModel::MonthCardMiddleItemKey).value_or("");
  EXPECT_EQ(item, std::to_string(MiddleCard().lastClaimRewardTime) + ";" + std::to_string(MiddleCard().finishTime));
  ASSERT_TRUE(Wait([&] { return ServerSave()["prefs"].value(MonthCardModel::MonthCardMiddleItemKey, std::string()) == item; },
                   60 * 30))
      << "the server's prefs: " << ServerSave()["prefs"].dump();

  // A restart: the card keeps its days and today's claim.
  const int64_t finish = MiddleCard().finishTime;
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  CloseArrivalPopUps();
  ASSERT_EQ(ObjectManager::GetInstance().gameDataModel->gameDataVO->stage, 25) << "the stage stays";
  ASSERT_EQ(Cards().GetMonthCardShopList().size(), 3u);
  EXPECT_EQ(MiddleCard().finishTime, finish);
  EXPECT_EQ(Cards().GetMonthCardRemainDays(MiddleCard()), 29);
  EXPECT_EQ(Cards().JudgeIntradayIsGetReward(MiddleCard()), 3);

  // The next local day of the server's time: the sign-in's banner opens on the card and its claim pays once.
  ServerLater(86400);
  EXPECT_EQ(Cards().JudgeIntradayIsGetReward(MiddleCard()), 2);
  Orv::ViewManager::Instance().ShowView<SignInViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  Frames(60);
  SignInViewLogic* signIn = Showing<SignInViewLogic>();
  ASSERT_NE(signIn, nullptr);
  ASSERT_TRUE(signIn->monthCardNode->activeInHierarchy());
  ASSERT_FALSE(signIn->monthCardProList.empty());
  EXPECT_EQ(signIn->monthCardProList.front().id, kMiddleCard) << "the claimable card first";
  MonthCardViewItemLogic* signInPage = nullptr;
  for (MonthCardViewItemLogic* p : signIn->pageListView->gameObject().GetComponentsInChildren<MonthCardViewItemLogic>())
    if (p->gameObject().activeInHierarchy() && p->data().id == kMiddleCard) signInPage = p;
  ASSERT_NE(signInPage, nullptr);
  ASSERT_TRUE(signInPage->receiveBtn->activeInHierarchy());
  const int beforeClaim = Num(1001);
  Tap(*signInPage->receiveBtn.Get(), 60);
  EXPECT_EQ(Num(1001), beforeClaim + 250) << "the day's coins";
  EXPECT_EQ(Cards().JudgeIntradayIsGetReward(MiddleCard()), 3);
  EXPECT_EQ(Cards().GetMonthCardRemainDays(MiddleCard()), 28);
  signIn->CloseView();
  Frames(30);

  // Past its days the card is for sale again (an hour past: the server's replies set its clock back to
  // the wall's, behind the frames' clock by a second or two).
  ServerLater(MiddleCard().finishTime + 3600 - ServerManager::Instance().ServerTime());
  EXPECT_EQ(Cards().JudgeIntradayIsGetReward(MiddleCard()), 1);
  EXPECT_EQ(Cards().GetMonthCardRemainDays(MiddleCard()), 0);
  page = ShopPageOfTheCard();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->cardState, 1);
  EXPECT_TRUE(page->buyBtn->activeInHierarchy());
  EXPECT_FALSE(page->remainADsText->gameObject().activeSelf());
  CloseShop();

  // The same player on an empty store that keeps only its device id (which holds the guest account): the
  // server's save is ahead, the player takes it, and the card comes back from its server item alone (the
  // local records are gone).
  const std::string latest = ServerManager::Instance().GetServerItem(MonthCardModel::MonthCardMiddleItemKey).value_or("");
  ASSERT_TRUE(Wait([&] { return ServerSave()["prefs"].value(MonthCardModel::MonthCardMiddleItemKey, std::string()) == latest; },
                   60 * 30))
      << "the claim's server item reaches the server";
  const int64_t claimed = MiddleCard().lastClaimRewardTime;
  const std::string device = engine::PlayerPrefs::GetString(Orv::kDesktopDeviceIdKey);
  ASSERT_FALSE(device.empty());
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::SetString(Orv::kDesktopDeviceIdKey, device);
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  StartToTitle();
  LoadingMainViewLogic* title = TitleScreen();
  ASSERT_NE(title, nullptr);
  Tap(*title->loginBtn, 1);
  ASSERT_TRUE(Wait([] { return Showing<Orv::CommonAlertViewLogic>() != nullptr; }, 60 * 30)) << "the server's save is ahead";
  Showing<Orv::CommonAlertViewLogic>()->GetViewData<Orv::CommonAlertViewData>()->SureCallback();
  ServerManager& server = ServerManager::Instance();
  ASSERT_TRUE(Wait([&] { return server.isProcessingFinish && !server.IsSyncServerData && !server.rebuild; }, 60 * 30));
  Frames(60);
  EXPECT_EQ(MiddleCard().finishTime, finish) << "the finish time from the server item";
  EXPECT_EQ(MiddleCard().lastClaimRewardTime, claimed) << "and the last claim";
}

}  // namespace
}  // namespace yelvo::test
