// The exchange event in the whole game, headless, against the stand-in server: with the dining car's run
// mark in the server prefs and condition 41 met, the next arrival home starts the run and the queue opens
// the exchange view; a won level's pieces are counted on the results screen and played by the home icon;
// the view opened from the icon trades a skin through the chooser; the double-collect offer is bought
// through the store and /api/pay and the next won level pays twice; past both phases the claim converts
// the pieces once; the records and the server item hold after a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/StoreRunTestFixture.h"
#include "engine/base/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "results/SuccessViewData.h"
#include "results/SuccessViewLogic.h"
#include "seasonevents/ExchangeDoubleViewLogic.h"
#include "seasonevents/ExchangeIconViewLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/ExchangeSettlementViewLogic.h"
#include "seasonevents/NoviceExchangeItem.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "server/ServerManager.h"
#include "skins/CosplayChoseViewLogic.h"
#include "tasks/taskline/TownTaskModel.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;
constexpr int kLeaf = 1009, kCoin = 1001;

class ExchangeRunTest : public StoreRunTestFixture {
 protected:
  static ExchangeModel& Exchange() { return *ObjectManager::GetInstance().exchangeModel; }
  static int Num(int item) { return ObjectManager::GetInstance().itemDataModel->GetItemNum(item); }
  Json ServerPrefs() {
    Json doc = DeviceTestJson("/test/save");
    return doc.is_object() ? doc.value("prefs", Json::object()) : Json();
  }
  // Closes one open pop-up (never the home screen's own views) that `keep` does not keep; false when none.
  template <class Keep>
  static bool CloseOnePopUp(Keep keep) {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
      Orv::BaseViewLogic* v = h.Get();
      if (!v || v->IsClosed() || !v->isView || keep(v)) continue;
      const std::string name = v->gameObject().name();
      if (name.rfind("TopUIView", 0) == 0 || name.rfind("TownView", 0) == 0 || name.rfind("CharacterView", 0) == 0 ||
          name.rfind("MainUIView", 0) == 0)
        continue;
      v->CloseViewAin();
      Frames(90);
      return true;
    }
    return false;
  }
  // The queue's other pop-ups are closed until T shows.
  template <class T>
  static T* UntilShows() {
    for (int i = 0; i < 10 && !Showing<T>(); ++i) {
      Wait([] { return Showing<T>() != nullptr; }, 120);
      if (!Showing<T>()) CloseOnePopUp([](Orv::BaseViewLogic* v) { return dynamic_cast<T*>(v) != nullptr; });
    }
    Wait([] { return Showing<T>() && !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
    return Showing<T>();
  }
  // The queue's pop-ups are closed until the home screen shows its buttons.
  static void UntilHomeShows(MainUIViewLogic& home) {
    for (int i = 0; i < 10 && !home.m_SubVisible; ++i) {
      CloseOnePopUp([](Orv::BaseViewLogic*) { return false; });
      Frames(30);
    }
  }
  // A won main-line level's results with these pieces, then home from them.
  static SuccessViewLogic* WonLevel(int pieces) {
    MainPopManager::Instance().ExitUpdatePopList();
    GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
    auto results = std::make_shared<SuccessViewData>();
    results->rewardList = {ItemVO(kCoin, 10)};
    if (pieces > 0) {
      results->rewardList.push_back(ItemVO(kLeaf, pieces));
      // The board's end granted the level's pieces before the results open.
      ObjectManager::GetInstance().itemDataModel->ChangeItemNum(kLeaf, pieces, EItemChgReason::RewardGameOver, false);
    }
    Orv::ViewManager::Instance().ShowView<SuccessViewLogic>(results, Orv::ViewManager::ViewLayer::NORMAL, false);
    Wait([] { return Showing<SuccessViewLogic>() != nullptr; });
    Frames(180);
    return Showing<SuccessViewLogic>();
  }
  static void GoHome(SuccessViewLogic& results) {
    results.OnClickHome();
    Wait([] { return Showing<SuccessViewLogic>() == nullptr; });
    Frames(240);
  }
};

TEST_F(ExchangeRunTest, TheRunStartsIsPlayedTradedBoughtIntoConvertedAndKept) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("pass_home.json"));  // main-line stage 20: condition 41 holds
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  EXPECT_EQ(Exchange().GetStatus(), 0) << "the exchange waits while the dining car's first week runs";
  // The dining car's first week over: its mark stays, its period is gone.
  ObjectManager::GetInstance().diningCarModel->StopActivity("", false);
  ServerManager::Instance().SaveServerItem("LocalActivityMark_dinner", "1");

  // The next arrival home (from a won level) starts the run; the queue opens the exchange view.
  SuccessViewLogic* results = WonLevel(0);
  ASSERT_NE(results, nullptr);
  GoHome(*results);
  ASSERT_EQ(Exchange().GetStatus(), 1) << "the arrival started the run";
  NoviceExchangeViewLogic* view = UntilShows<NoviceExchangeViewLogic>();
  ASSERT_NE(view, nullptr) << "the queue opens the exchange view";
  EXPECT_EQ(view->Data->state, 2);
  Tap(view->CloseBtn->gameObject(), 60);
  ASSERT_TRUE(Wait([] { return Showing<NoviceExchangeViewLogic>() == nullptr; }));
  int gameItem = 0, least = 0, most = 0;
  Exchange().GetGameParams(gameItem, least, most);
  EXPECT_EQ(gameItem, kLeaf) << "main-line levels now place its pieces";
  EXPECT_GT(most, 0);

  // A won level with 3 pieces: the results counter counts them, the home icon plays them.
  results = WonLevel(3);
  ASSERT_NE(results, nullptr);
  ASSERT_NE(results->exchangeCounter.Get(), nullptr);
  EXPECT_EQ(results->exchangeCounter->NumText->text, "3");
  EXPECT_EQ(Exchange().GetExchangeCollectNum(), 3);
  GoHome(*results);
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(Exchange().CheckOpen());
  UntilHomeShows(*home);
  engine::GameObject* iconObj = home->systemButtonMap[MainUIButtonType::ExchangeIconView_Left].Get();
  ASSERT_NE(iconObj, nullptr) << home->m_SubVisible << " " << home->IsMainButtonOpen(MainUIButtonType::ExchangeIconView_Left);
  Frames(90);
  auto* icon = iconObj->GetComponent<ExchangeIconViewLogic>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->CollectNumText->text, "3") << "the icon played the collected count";
  EXPECT_EQ(Exchange().GetExchangeCollectNum(), 0);

  // The view from the icon; the first skin (5 pieces) traded through the chooser, once the row's task
  // (the first of the town's line) is done.
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  ASSERT_NE(tasks.GetTownTaskVO(1001), nullptr);
  tasks.SetTaskState(*tasks.GetTownTaskVO(1001), TownTaskState::COMPLETE);
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(kLeaf, 20, EItemChgReason::None, false);
  UntilShows<MainUIViewLogic>();
  icon->OnClickIcon();
  view = UntilShows<NoviceExchangeViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Data->state, 1);
  NoviceExchangeItem* first = nullptr;
  for (const auto& h : view->RewardList->GetItemList())
    if (engine::GameObject* go = h.Get(); go && go->activeSelf())
      if (auto* cell = go->GetComponent<NoviceExchangeItem>(); cell && cell->data().rewardIdx == 0) first = cell;
  ASSERT_NE(first, nullptr);
  const int before = Num(kLeaf);
  first->OnExchange();
  CosplayChoseViewLogic* chooser = UntilShows<CosplayChoseViewLogic>();
  ASSERT_NE(chooser, nullptr) << "the trade goes to the chooser";
  chooser->OnClickOk();
  ASSERT_TRUE(Wait([] { return Exchange().GetExchangeVo().exchangeIndex == 1; }, 60 * 10)) << "the trade moved the pointer";
  EXPECT_EQ(Num(kLeaf), before - 5);
  Wait([] { return Showing<CosplayChoseViewLogic>() == nullptr; }, 60 * 10);
  Frames(120);
  Orv::ViewManager::Instance().CloseAllView();
  Frames(60);

  // The double-collect offer through the store and /api/pay.
  Exchange().OpenDoubleLeaf();
  ASSERT_GT(Exchange().GetExchangeShopVo().exchangeDoubleStarTime, 0);
  Orv::ViewManager::Instance().ShowView<ExchangeDoubleViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  auto* offer = UntilShows<ExchangeDoubleViewLogic>();
  ASSERT_NE(offer, nullptr);
  Tap(offer->BuyBtnText->transform().parent()->gameObject(), 1);
  ASSERT_TRUE(Wait([] { return Exchange().GetExchangeShopVo().exchangeDoubleStage == 1; }, 60 * 20)) << "bought";
  EXPECT_TRUE(Exchange().DoubleLeafIsBuy());
  Frames(120);
  Orv::ViewManager::Instance().CloseAllView();
  Frames(60);

  // The next won level pays its pieces twice.
  const int leaves = Num(kLeaf);
  results = WonLevel(2);
  ASSERT_NE(results, nullptr);
  Frames(120);
  EXPECT_EQ(results->exchangeCounter->NumText->text, "4");
  EXPECT_EQ(Num(kLeaf), leaves + 4);
  GoHome(*results);

  // The records and the server item hold after a restart.
  ServerManager::Instance().SendServerVoToServer();
  const std::string expected = "1|" + std::to_string(Exchange().GetExchangeVo().openTime) + "|1|";
  ASSERT_TRUE(Wait([&] { return ServerPrefs().value("NOVICE_EXCHANGE_SERVER_KEY", "").rfind(expected, 0) == 0; }, 60 * 20))
      << ServerPrefs().dump();
  EXPECT_EQ(ServerPrefs().value("NOVICE_EXCHANGE_SERVER_KEY", "").substr(expected.size()), "-1|0|1|0|0");
  const int64_t openTime = Exchange().GetExchangeVo().openTime;
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  EXPECT_EQ(Exchange().GetStatus(), 1);
  EXPECT_EQ(Exchange().GetExchangeVo().openTime, openTime);
  EXPECT_EQ(Exchange().GetExchangeVo().exchangeIndex, 1);
  EXPECT_EQ(Exchange().GetExchangeShopVo().exchangeDoubleStage, 1);

  // Past both phases the claim converts the pieces once.
  const INoviceExchangeVO* row = Exchange().GetExchangeConfig();
  ASSERT_NE(row, nullptr);
  engine::Clock::SetNowMillis((openTime + row->continuousTime() + row->showTime() + 60) * 1000, true);
  Exchange().UpdateStatus();
  ASSERT_EQ(Exchange().GetStatus(), 3);
  const int left = Num(kLeaf), coins = Num(kCoin);
  ASSERT_GT(left, 0);
  Orv::ViewManager::Instance().ShowView<NoviceExchangeViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  view = UntilShows<NoviceExchangeViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->FinishGo->activeInHierarchy());
  Tap(view->GoBtn->gameObject(), 60);
  EXPECT_EQ(Num(kLeaf), 0);
  EXPECT_EQ(Num(kCoin), coins + left * 20);
  EXPECT_TRUE(Exchange().GetExchangeGoldStatus());
}

}  // namespace
}  // namespace yelvo::test
