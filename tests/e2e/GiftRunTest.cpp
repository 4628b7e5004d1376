// The whole game selling a gift pack the stand-in server lists: a home logs in while the server lists a
// coin pack (and a gem pack whose time is over); the home screen shows the pack's icon with its
// count-down; the icon is tapped through the input queue, the offer opens, its buy button is tapped, the
// desktop store completes and the server verifies, the reward screen pays; the icon goes and the server
// has the pack's close; after a restart the pack stays off.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "activities/CommonGiftIconUIViewLogic.h"
#include "activities/CommonGiftViewLogic.h"
#include "activities/CommonGoldGiftModel.h"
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
  static CommonGoldGiftModel& Pack() { return *ObjectManager::GetInstance().commonGoldGiftModel; }
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1001); }
  Json Listed() {
    auto r = engine::net::WebRequest::Get(server_.Url("/test/activities?device=" + SDKManager::Instance().nativeManager->GetDeviceID()));
    r->Send();
    Wait([&] { return r->IsDone(); }, 600);
    Json doc = Json::parse(r->Text(), nullptr, false);
    return doc.is_discarded() ? Json() : doc;
  }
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

}  // namespace
}  // namespace yelvo::test
