// The whole game with the gift offers against the stand-in server: a listed coin pack shown, bought
// through the desktop store and closed on the server; the ice-breaker's first offer popping up in an
// early level and counting down at home; the offers drawn headless, checked at known pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "activities/CommonGiftIconUIViewLogic.h"
#include "activities/CommonGiftViewLogic.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/CommonStrategyGiftViewLogic.h"
#include "activities/IceBreakerGiftModel.h"
#include "activities/IceGiftIconUIViewLogic.h"
#include "activities/IceGiftViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "player/GameDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/app/Settings.h"
#include "engine/base/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/store/PlayerPrefs.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/MainUIButtonType.h"
#include "home/MainUIViewLogic.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "platform/TestStoreBridge.h"
#include "player/ItemDataModel.h"
#include "server/ServerManager.h"
#include "support/GameServerProcess.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class GiftRunTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override {
    return {"--activities", std::string(YELVO_SOURCE_DIR) + "/tests/e2e/gift_seed.json"};
  }
  // The home queue may have shown the pack's offer by itself: closed, so that the icon opens it.
  static void CloseQueuedOffer() {
    for (int i = 0; i < 3; ++i)
      if (auto* view = Showing<CommonGiftViewLogic>()) {
        view->OnClickCloseBtn();
        Frames(60);
      }
  }
  static bool Blue(engine::Color32 c) { return c.b > c.r + 30; }
  static CommonGoldGiftModel& Pack() { return *ObjectManager::GetInstance().commonGoldGiftModel; }
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1001); }
  Json Listed() { return DeviceTestJson("/test/activities"); }
};

TEST_F(GiftRunTest, AListedCoinPackIsShownBoughtThroughTheStoreAndClosedOnTheServer) {
  engine::PlayerPrefs::UseMemory(false);  // the store file, for the restart on this home
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(Wait([] { return Pack().JudgeCommonGiftSysOpen(0); })) << "the coin pack is adopted and on sale";
  ASSERT_TRUE(Pack().curComGiftProduct.has_value());
  EXPECT_EQ(Pack().curComGiftProduct->id % 1000, 21);
  EXPECT_EQ(Pack().activityDataVo.activitySoleId, "7101");
  CloseQueuedOffer();
  home->CheckRightTopPopShow(true);
  Frames(60);
  engine::GameObject* icon = home->systemButtonMap[MainUIButtonType::CommonGiftIconUIView_Right].Get();
  ASSERT_TRUE(icon && icon->activeInHierarchy()) << "the pack's icon is on the home screen";
  auto* iconLogic = icon->GetComponent<CommonGiftIconUIViewLogic>();
  ASSERT_NE(iconLogic, nullptr);
  EXPECT_EQ(iconLogic->dataModel, &Pack()) << "the home screen handed the icon its model";
  const std::string countDown = iconLogic->TextTime->text;
  EXPECT_NE(countDown.find(':'), std::string::npos) << countDown;
  engine::Clock::SetNowMillis(engine::Clock::UnixMillis() + 61 * 1000, false);  // a minute later
  Wait([&] { return iconLogic->TextTime->text != countDown; }, 60 * 3);
  EXPECT_NE(iconLogic->TextTime->text, countDown) << "it counts down";

  Tap(*icon, 60);
  CommonGiftViewLogic* offer = Showing<CommonGiftViewLogic>();
  ASSERT_NE(offer, nullptr) << "the icon opens the pack's offer";
  EXPECT_EQ(offer->Data->state, 2);
  const int before = Coins();
  ASSERT_TRUE(offer->BuyButton.Get());
  Frames(30);
  // The offer as drawn: the coin pack's blue picture backdrop and its green buy button.
  if (auto frame = Picture()) {
    EXPECT_TRUE(Green(ColourAt(*frame, *offer->BuyButton, -100, -18)));
    EXPECT_TRUE(Blue(ColourAt(*frame, offer->ContentIconBg->gameObject(), -100, 0)));
  }
  Tap(*offer->BuyButton, 1);
  ASSERT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; }, 60 * 30)) << "the store and the server completed";
  Frames(90);
  auto* rewards = Showing<CommonReceiveRewardsViewLogic>();
  ASSERT_TRUE(rewards && rewards->btnClam.Get());
  Tap(rewards->btnClam->gameObject(), 120);
  EXPECT_EQ(Coins(), before + 2500) << "the pack's coins";
  EXPECT_TRUE(TestStoreBridge::OpenOrders().empty()) << "the order was consumed";
  EXPECT_EQ(Showing<CommonGiftViewLogic>(), nullptr) << "the bought offer closed";
  EXPECT_FALSE(Pack().JudgeCommonGiftSysOpen(0));
  Frames(90);
  EXPECT_FALSE(icon->activeInHierarchy()) << "the icon goes";
  ASSERT_TRUE(Wait([&] { return Listed()["7101"].value("closed", 0) == 1; }, 600)) << Listed().dump();
  EXPECT_EQ(Listed()["7102"].value("closed", 0), 1) << "the gem pack whose time was over is closed too";

  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  Frames(120);
  EXPECT_FALSE(Pack().JudgeCommonGiftSysOpen(0)) << "after a restart the pack stays off";
  EXPECT_EQ(Showing<CommonGiftViewLogic>(), nullptr);
}

// A player whose first levels' guides are done plays an early level with few coins and does not touch
// the screen for the idle time: the ice-breaker's first offer pops up in the level; after a restart the
// home screen shows its icon counting down.
TEST_F(GiftRunTest, TheIceBreakerOfferOpensInAnEarlyLevelAndCountsDownAtHome) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  CloseQueuedOffer();
  ObjectManager& models = ObjectManager::GetInstance();
  SpecialGiftModel& ice = *models.specialGiftModel;
  GuideManager::Instance().FinishAllGuide();
  GuideManager::Instance().HasOpenGuide = false;
  ItemVO few;
  few.id = 1001;
  few.num = 50;
  models.itemDataModel->itemMap.insert_or_assign(1001, few);
  ASSERT_TRUE(ice.IsCheckIceGift()) << "never offered, a usable shop, offers for the player's tag";
  models.gameDataModel->DoPlayStageLogic();
  ASSERT_TRUE(Wait([] { return Showing<GameUIViewLogic>() != nullptr; }, 60 * 20)) << "the level opens";
  const int32_t level = models.gameDataModel->GetStageId(GameCSVType::MainLine);
  ASSERT_GE(level, ice.minLevelLimit);
  ASSERT_LE(level, ice.maxLevelLimit);
  Frames(60 * (ice.timeLimit - 2));
  EXPECT_EQ(Showing<IceGiftViewLogic>(), nullptr) << "not before the idle time";
  ASSERT_TRUE(Wait([] { return Showing<IceGiftViewLogic>() != nullptr; }, 60 * 10)) << "the offer pops up in the level";
  IceGiftViewLogic* offer = Showing<IceGiftViewLogic>();
  EXPECT_EQ(offer->Data->state, 0);
  EXPECT_TRUE(ice.iceSpecialGiftVO.isOpen);
  EXPECT_EQ(ice.iceSpecialGiftVO.giftIndex, 1);
  ASSERT_TRUE(ice.iceGiftShopVO.has_value());
  EXPECT_EQ(ice.iceGiftShopVO->id % 1000, 61) << "the default tag's first offer";
  EXPECT_NE(offer->countDownTimeText->text.find(':'), std::string::npos);
  Frames(30);
  // The pop-up as drawn over the level: its icy backdrop and green buy button.
  if (auto frame = Picture()) {
    EXPECT_TRUE(Blue(ColourAt(*frame, offer->ContentBg->gameObject(), -260, 0)));
    EXPECT_TRUE(Green(ColourAt(*frame, offer->BuyText->transform().parent()->gameObject(), -100, -18)));
  }
  offer->OnCloseClick();
  Frames(60);

  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  MainUIViewLogic* home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  for (int i = 0; i < 3; ++i)
    if (auto* popped = Showing<IceGiftViewLogic>()) {
      popped->OnCloseClick();
      Frames(60);
    }
  home->CheckRightTopPopShow(true);
  Frames(60);
  engine::GameObject* icon = home->systemButtonMap[MainUIButtonType::IceGiftIconUIView_Right].Get();
  ASSERT_TRUE(icon && icon->activeInHierarchy()) << "the running offer's icon is on the home screen";
  auto* iconLogic = icon->GetComponent<IceGiftIconUIViewLogic>();
  ASSERT_NE(iconLogic, nullptr);
  const std::string countDown = iconLogic->TextTime->text;
  EXPECT_NE(countDown.find(':'), std::string::npos) << countDown;
  engine::Clock::SetNowMillis(engine::Clock::UnixMillis() + 61 * 1000, false);
  Wait([&] { return iconLogic->TextTime->text != countDown; }, 60 * 3);
  EXPECT_NE(iconLogic->TextTime->text, countDown) << "it counts down";

  // The gold strategy offer, started as the gift groups start it, drawn in its warm looks.
  CommonActivityGiftBaseModel& gold = *ObjectManager::GetInstance().commonStrategyGiftGoldModel;  // the restarted game's
  ASSERT_TRUE(gold.InitStrategyGiftLocalData()) << "the player's tag has a gold strategy product";
  auto data = std::make_shared<CommonStrategyGiftViewData>();
  data->dataModel = &gold;
  data->state = 2;
  Orv::ViewManager::Instance().ShowView<CommonStrategyGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
  ASSERT_TRUE(Wait([] { return Showing<CommonStrategyGiftViewLogic>() != nullptr; }, 60 * 3));
  Frames(60);
  CommonStrategyGiftViewLogic* strategy = Showing<CommonStrategyGiftViewLogic>();
  EXPECT_EQ(strategy->LabRewardNum->text, "1500");
  if (auto frame = Picture()) {
    const engine::Color32 board = ColourAt(*frame, strategy->ImgBoardContent->gameObject(), -200, -120);
    EXPECT_TRUE(board.r > board.b + 40) << int(board.r) << "," << int(board.g) << "," << int(board.b);
    EXPECT_TRUE(Green(ColourAt(*frame, strategy->BuyBtnLab->transform().parent()->gameObject(), -100, -18)));
  }
}

}  // namespace
}  // namespace yelvo::test
