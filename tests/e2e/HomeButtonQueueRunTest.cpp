// The home screen's buttons open windows the home pop-up queue opens too (the event screens, the exchange
// and its offers, the Tasks panel, the piggy bank, the gift offers). A window the player opens from its
// button while the queue still holds a showing of it (queued by a won level or an arrival, not reached
// yet) has been seen: closed, it goes home, and the queue does not open it again at once.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "activities/CommonGiftViewLogic.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/CommonStrategyGiftViewLogic.h"
#include "activities/IceBreakerGiftModel.h"
#include "activities/IceGiftViewLogic.h"
#include "core/ObjectManager.h"
#include "player/GameDataModel.h"
#include "core/TimeManager.h"
#include "e2e/StoreRunTestFixture.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopId.h"
#include "home/MainPopManager.h"
#include "home/MainPopModel.h"
#include "home/MainUIButtonType.h"
#include "home/MainUIViewLogic.h"
#include "minigames/diceboard/RichmanViewLogic.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/weekend/WeekendGoLevelPreViewLogic.h"
#include "minigames/weekend/WeekendGoLevelViewLogic.h"
#include "minigames/wheel/WheelModel.h"
#include "minigames/wheel/WheelViewLogic.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "seasonevents/ExchangeDoubleViewLogic.h"
#include "seasonevents/ExchangeFurnitureViewLogic.h"
#include "seasonevents/ExchangeLeafGiftViewLogic.h"
#include "seasonevents/ExchangeFixture.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "seasonevents/PuzzlePassModel.h"
#include "seasonevents/PuzzlePassViewLogic.h"
#include "shop/PiggyBankShowViewLogic.h"
#include "shop/RemoveADsGiftViewLogic.h"
#include "shop/UserADDataModel.h"
#include "support/IceGiftSetup.h"
#include "support/PiggyBankSetup.h"
#include "tasks/panel/TaskViewLogic.h"

namespace yelvo::test {
namespace {

using B = MainUIButtonType;

class HomeButtonQueueRunTest : public StoreRunTestFixture {
 protected:
  // Every event scripts/run seeds, and a coin pack on sale.
  std::vector<std::string> ServerArgs() const override {
    std::vector<std::string> args = RunScriptSeedArgs();
    args.insert(args.end(), {"--activities", std::string(YELVO_SOURCE_DIR) + "/tests/e2e/coin_pack_seed.json"});
    return args;
  }
  // A window of the queue's and the home button that opens it too.
  struct Case {
    MainPopId id;
    B icon;  // None: the home screen's Tasks button
    Orv::BaseViewLogic* (*window)();
  };
  template <class T>
  static Orv::BaseViewLogic* ShowingOf() {
    return Showing<T>();
  }
  static engine::GameObject* Icon(MainUIViewLogic& home, B type) {
    const auto it = home.systemButtonMap.find(type);
    return it == home.systemButtonMap.end() ? nullptr : it->second.Get();
  }
};

TEST_F(HomeButtonQueueRunTest, AWindowOpenedFromItsButtonIsNotOpenedAgainByTheQueueWhenItCloses) {
  MainUIViewLogic* home = ToTaskLineHomeAtStageSix();
  ASSERT_NE(home, nullptr);
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  testsupport::SetPiggyBank(true, now);
  ShopVO offer;
  offer.id = 9903;
  offer.type = 1;
  offer.timer = 3600;
  testsupport::SetIceGift(true, offer, now);
  ObjectManager::GetInstance().userADDataModel->userADDataVO.noAdsLimitedGiftCloseTime = now + 3600;
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  progress.gameDataVO->stage = progress.gameDataVO->level_id = 20;  // the season pass opens here
  PuzzlePassModel& pass = *ObjectManager::GetInstance().puzzlePassModel;
  pass.OpenPuzzlePassActivityLogic();
  pass.userPuzzlePassDataVO.isHadJudgePuzlePassView = true;  // its first help was seen
  ObjectManager& models = ObjectManager::GetInstance();
  CommonActivityGiftBaseModel* const strategies[] = {models.commonStrategyGiftGoldModel.get(),
                                                     models.commonStrategyGiftDiamondModel.get()};
  for (CommonActivityGiftBaseModel* strategy : strategies)
    ASSERT_TRUE(strategy->InitStrategyGiftLocalData()) << "the player's tag has both strategy products";
  Frames(120);
  CloseQueuedViews({}, 12);
  home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  home->CheckRightTopPopShow(true);
  Frames(60);
  afterEachFrame = nullptr;  // a dining car the queue opens stays, to be seen

  const bool warmUp = ObjectManager::GetInstance().weekendGoLevelModel->GetCurActivitySection() == WeekendGoLevelSection::Section_1;
  const Case cases[] = {
      {MainPopId::SLOTMACHINE, B::SlotMachineIcon_Left, &ShowingOf<SlotMachineViewLogic>},
      {MainPopId::WHEEL, B::WheelPosition_Left, &ShowingOf<WheelViewLogic>},
      {warmUp ? MainPopId::WeekendGoLevel_preHot : MainPopId::WeekendGoLevel, B::WeekendGoLevelIcon_Left,
       warmUp ? &ShowingOf<WeekendGoLevelPreViewLogic> : &ShowingOf<WeekendGoLevelViewLogic>},
      {MainPopId::DINING_CAR, B::DiningCarIconView_Left, &ShowingOf<DiningCarViewLogic>},
      {MainPopId::TAKEAWAY, B::TakeawayIconUIView_Left, &ShowingOf<TakeawayViewLogic>},
      {MainPopId::RICHMAN, B::RichmanIconUIView_Left, &ShowingOf<RichmanViewLogic>},
      {MainPopId::PUZZLE_VIEW, B::PuzzlePassIcon_Left, &ShowingOf<PuzzlePassViewLogic>},
      {MainPopId::PIG_BANK, B::PiggyBankIconUIView_Right, &ShowingOf<PiggyBankShowViewLogic>},
      {MainPopId::ICE_GIFT, B::IceGiftIconUIView_Right, &ShowingOf<IceGiftViewLogic>},
      {MainPopId::COMMON_GOLD_GIFT, B::CommonGiftIconUIView_Right, &ShowingOf<CommonGiftViewLogic>},
      {MainPopId::PREFERENTIAL_GIFT_GOLD, B::CommonStrategyGiftIconGoldUIView_Right, &ShowingOf<CommonStrategyGiftViewLogic>},
      {MainPopId::PREFERENTIAL_GIFT_GEM, B::CommonStrategyGiftIconGemUIView_Right, &ShowingOf<CommonStrategyGiftViewLogic>},
      {MainPopId::REMOVE_ADS_LimitedGift, B::NoAdsLimitedGiftIcon_Right, &ShowingOf<RemoveADsGiftViewLogic>},
      {MainPopId::TASK, B::None, &ShowingOf<TaskViewLogic>},
  };
  MainPopManager& queue = MainPopManager::Instance();
  auto openEachFromItsButton = [&](std::span<const Case> rows) {
    for (const Case& c : rows) {
      SCOPED_TRACE(MainPopIdName(c.id));
      home = Showing<MainUIViewLogic>();
      ASSERT_NE(home, nullptr);
      engine::GameObject* button = c.icon == B::None ? &home->TaskBtn->gameObject() : Icon(*home, c.icon);
      ASSERT_TRUE(button && button->activeInHierarchy()) << "the home shows the button";
      // A new visit whose request waits (a won level's), the queue not at it yet.
      queue.ExitUpdatePopList();
      queue.CanPop = false;
      MainPopCheckData request(c.id);
      request.isForcePop = true;  // as a won level's results and the event models queue it
      queue.AddMainPop(request, 0);
      Tap(*button, 60);
      Orv::BaseViewLogic* window = c.window();
      ASSERT_NE(window, nullptr) << "the button opened its window";
      queue.CanPop = true;
      window->CloseView();
      Frames(60 * 2);
      EXPECT_EQ(c.window(), nullptr) << "closed, the window is not opened again by the queue";
      EXPECT_EQ(Orv::ViewManager::Instance().GetOpenViewIdx(), 0) << "nothing stands over the home";
      CloseQueuedViews({}, 6);
    }
  };
  openEachFromItsButton(cases);
  if (HasFatalFailure()) return;

  // An exchange run with its three offers (the run closes the dining car, so it comes after the other rows).
  // The other offers are over, so that both columns stay short enough not to lie over each other.
  testsupport::SetPiggyBank(false, now);
  testsupport::SetIceGift(false);
  models.userADDataModel->userADDataVO.noAdsLimitedGiftCloseTime = 0;
  for (CommonActivityGiftBaseModel* strategy : strategies) {
    strategy->activityDataVo = ActivityDataVO();
    strategy->activityStatus = ActivityStatus::NONE;
    strategy->curComGiftProduct.reset();
  }
  const ExchangeModel& exchange = RunPackExchange(now);
  ASSERT_NE(exchange.GetExchangeConfig(), nullptr) << "row 1 of the data pack";
  home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  home->CheckRightTopPopShow(true);
  Frames(60);
  const Case exchangeCases[] = {
      {MainPopId::EXCHANGE, B::ExchangeIconView_Left, &ShowingOf<NoviceExchangeViewLogic>},
      {MainPopId::EXCHANGE_FURNITURE, B::ExchangeFurnitureIconView_Right, &ShowingOf<ExchangeFurnitureViewLogic>},
      {MainPopId::EXCHANGE_DOUBLE, B::ExchangeDoubleIconView_Right, &ShowingOf<ExchangeDoubleViewLogic>},
      {MainPopId::EXCHANGE_LEAF, B::ExchangeLeafGiftIconView_Right, &ShowingOf<ExchangeLeafGiftViewLogic>},
  };
  openEachFromItsButton(exchangeCases);
}

// The events the queue shows once a day: opened by the player from the home's icon and closed, the window
// has been seen today, and the home visits after it (a level won and back home) do not bring it back.
TEST_F(HomeButtonQueueRunTest, AnEventWindowSeenFromItsIconIsNotQueuedAgainThatDay) {
  MainUIViewLogic* home = ToTaskLineHomeAtStageSix();
  ASSERT_NE(home, nullptr);
  Frames(120);
  CloseQueuedViews({}, 12);
  const Case cases[] = {
      {MainPopId::SLOTMACHINE, B::SlotMachineIcon_Left, &ShowingOf<SlotMachineViewLogic>},
      {MainPopId::WHEEL, B::WheelPosition_Left, &ShowingOf<WheelViewLogic>},
      {MainPopId::DINING_CAR, B::DiningCarIconView_Left, &ShowingOf<DiningCarViewLogic>},
      {MainPopId::TAKEAWAY, B::TakeawayIconUIView_Left, &ShowingOf<TakeawayViewLogic>},
      {MainPopId::RICHMAN, B::RichmanIconUIView_Left, &ShowingOf<RichmanViewLogic>},
  };
  ObjectManager& models = ObjectManager::GetInstance();
  MainPopManager& queue = MainPopManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(MainPopIdName(c.id));
    // Not shown by the queue today.
    models.mainPopModel->RemovePopSign(static_cast<int32_t>(c.id));
    models.wheelModel->wheelDataVo.autoPopDayID.clear();
    queue.ExitUpdatePopList();
    queue.CanPop = false;  // this visit's queue holds nothing: only the player opens the window
    home = Showing<MainUIViewLogic>();
    ASSERT_NE(home, nullptr);
    engine::GameObject* button = Icon(*home, c.icon);
    ASSERT_TRUE(button && button->activeInHierarchy()) << "the home shows the icon";
    Tap(*button, 60);
    Orv::BaseViewLogic* window = c.window();
    ASSERT_NE(window, nullptr) << "the icon opened its window";
    window->CloseView();
    Frames(60);
    // The next visit of the day.
    queue.ExitUpdatePopList();
    queue.CanPop = false;
    queue.EnterUpdatePopList();
    EXPECT_FALSE(queue.popDic.contains(c.id)) << "the window the player saw and closed is queued again";
    queue.ExitUpdatePopList();
    CloseQueuedViews({}, 6);
  }
}

}  // namespace
}  // namespace yelvo::test
