/*
 * Presses the level screen's boosters and checks what each press costs, raises and plays. The
 * fixture starts a level, listens for the three booster events and empties the stocks, so an entry
 * in events means a booster went ahead. Entries are text, the event's number and then its payload,
 * such as "10:5" for lightning or "9:1" for the hint. Presses are debounced, so tests let time
 * pass with Wait before pressing. Advert tests mark a video as ready, press, and then deliver the
 * answer themselves through FinishRewardVideo.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Random.h"
#include "level/FingerHintViewLogic.h"
#include "level/LevelScreenTest.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/SDKManager.h"
#include "shop/UserADDataModel.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {
using Ev = CustomEvent::EventTypeVal;
// Item ids shared by the inventory and the item table. Coins are an item too, so SetCount and
// GetItemNum serve for them as well.
constexpr int kCoin = 1001, kLightning = 2001, kHint = 2002, kFinger = 2003;

// Stocks start at zero, so a test that gives no stock exercises the coin path.
class BoostersTest : public LevelScreenTest {
 protected:
  // The base set-up must come first, since it provides the view that StartLevel and the tests use.
  void SetUp() override {
    LevelScreenTest::SetUp();
    StartLevel("cats");
    Listen({static_cast<int>(Ev::ON_CLICK_LIGHTNING), static_cast<int>(Ev::ON_CLICK_TIP),
            static_cast<int>(Ev::ON_CLICK_FINGER)});
    for (int id : {kLightning, kHint, kFinger}) SetCount(id, 0);
  }
  // Searches the whole call trace for this exact entry, so a test that asks more than once must
  // clear the trace in between.
  bool ShopOpened() const {
    const auto& calls = Orv::CallTrace::Calls();
    return std::find(calls.begin(), calls.end(), "ShopViewLogic.Open(3)") != calls.end();
  }
  // Changes the row in the shared item table, which the payment reads at the time of the press, so
  // no refresh is needed. An id without a row is ignored.
  static void SetPrice(int id, int price) {
    if (IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(id)) row->price = price;
  }
  // Lets the debounce pass.
  static void Wait() { Step(30); }
};

// Stock is taken before coins; without either the shop opens and nothing changes.
TEST_F(BoostersTest, ThePaymentTakesStockThenCoinsElseOpensTheShop) {
  // The coins sit on the edge of the price where it matters: 500 at a price of 120 leaves 380,
  // while 119 is one short, stays untouched and opens the shop. A price of 0 is payable with no
  // coins at all.
  struct Case {
    const char* name;
    bool lightning;  // else the hint
    int id, stock, coins, price;
    int stockAfter, coinsAfter;
    bool raised, shop;
  } cases[] = {
      {"lightning from stock", true, kLightning, 2, 500, 120, 1, 500, true, false},
      {"lightning for coins", true, kLightning, 0, 500, 120, 0, 380, true, false},
      {"lightning lacking", true, kLightning, 0, 119, 120, 0, 119, false, true},
      {"hint from stock", false, kHint, 1, 79, 80, 0, 79, true, false},
      {"hint lacking", false, kHint, 0, 79, 80, 0, 79, false, true},
      {"free hint", false, kHint, 0, 0, 0, 0, 0, true, false},
      {"free lightning", true, kLightning, 0, 5, 0, 0, 5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCount(c.id, c.stock);
    SetCount(kCoin, c.coins);
    SetPrice(c.id, c.price);
    events.clear();
    Orv::CallTrace::Clear();
    // The cases press the same buttons in turn; without the wait, the debounce could swallow a
    // press and make it look refused.
    Wait();
    if (c.lightning)
      view->onClickLightning();
    else
      view->onClickHint();
    EXPECT_EQ(Items().GetItemNum(c.id, true), c.stockAfter);
    EXPECT_EQ(Items().GetItemNum(kCoin), c.coinsAfter);
    EXPECT_EQ(!events.empty(), c.raised);
    EXPECT_EQ(ShopOpened(), c.shop);
  }
}

// 5000 coins cover every press, so a missing event can only come from the debounce. At 0.4 s the
// second lightning press is dropped, while the second hint press goes through.
TEST_F(BoostersTest, TheDebounceHoldsLightningForHalfASecondAndHintForLess) {
  SetCount(kCoin, 5000);
  Wait();
  view->onClickLightning();
  Step(20);  // 0.4 s
  view->onClickLightning();
  EXPECT_EQ(std::count(events.begin(), events.end(), "10:5"), 1);
  Wait();
  events.clear();
  view->onClickHint();
  Step(20);
  view->onClickHint();
  EXPECT_EQ(std::count(events.begin(), events.end(), "9:1"), 2);
}

TEST_F(BoostersTest, APressDuringASwipeOrOnAWonBoardIsIgnored) {
  // With three hints in stock a refusal cannot be for lack of payment, and the unchanged count
  // shows that nothing was taken.
  SetCount(kHint, 3);
  Wait();
  view->isDrawingLetter = true;
  view->onClickHint();
  // Cleared so that the swipe cannot account for the second refusal.
  view->isDrawingLetter = false;
  Board()->m_isWin = true;
  view->onClickHint();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Items().GetItemNum(kHint), 3);
}

// Each press plays the sound named for it, whichever way it is paid; the hint, the combo recovery and
// the shuffle share the level screen's special click sounds.
TEST_F(BoostersTest, EachPressPlaysItsOwnSound) {
  // The hint appears three times because each way of paying takes its own path to the same sound.
  struct Case {
    const char* name;
    int id, stock;
    bool advert;
    // A lambda, not a member-function pointer: the sanitizer's alignment check misreads a call through
    // such a pointer whose function stands at an odd address.
    std::function<void(GameUIViewLogic&)> press;
    const char* sound;
  } cases[] = {
      {"lightning", kLightning, 1, false, [](GameUIViewLogic& v) { v.onClickLightning(); }, "sound_button_lightning_2"},
      {"hint from stock", kHint, 1, false, [](GameUIViewLogic& v) { v.onClickHint(); }, "sound_power_button_click_3"},
      {"hint for coins", kHint, 0, false, [](GameUIViewLogic& v) { v.onClickHint(); }, "sound_power_button_click_3"},
      {"hint by advert", kHint, 0, true, [](GameUIViewLogic& v) { v.onClickHint(); }, "sound_power_button_click_3"},
      {"finger", kFinger, 1, false, [](GameUIViewLogic& v) { v.onClickFinger(); }, "sound_button_click"},
      {"combo recovery", 2000, 1, false, [](GameUIViewLogic& v) { v.onClickCombo(); }, "sound_power_button_click_3"},
      {"shuffle", kHint, 0, false, [](GameUIViewLogic& v) { v.DoRefreshEffect(); }, "sound_power_button_click_4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCount(kCoin, 500);
    SetCount(c.id, c.stock);
    SDKManager::Instance().rewardVideoReady = c.advert;
    // Advert mode needs a ready video, a status naming the booster and a refresh of the badges.
    // Other cases set None, so the mode does not carry over from the case before.
    ObjectManager::GetInstance().userADDataModel->ChangeADItemStatus(c.advert ? ADItemStatus::Hint : ADItemStatus::None);
    view->UpdateADItemView();
    Wait();
    // Cleared last, so sounds from the set-up do not count.
    sounds.clear();
    c.press(*view);
    if (c.advert) SDKManager::Instance().FinishRewardVideo(true);
    // Only asks that the sound is among those played, at the press or after the advert's answer;
    // other sounds may play as well.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), c.sound), sounds.end()) << ::testing::PrintToString(sounds);
  }
}

// The finger is paid at the pick, not at the press; a free finger is paid without coins changing.
TEST_F(BoostersTest, TheFingerPaysAtThePick) {
  SetCount(kCoin, 300);
  Wait();
  view->onClickFinger();
  // False marks a finger that was not earned by an advert.
  EXPECT_EQ(events, std::vector<std::string>{"11:False"});
  EXPECT_EQ(Items().GetItemNum(kCoin), 300) << "nothing taken at the press";
  EXPECT_TRUE(FingerHintViewLogic::PayFinger());
  // The finger costs 100 here, so 300 becomes 200, and the 99 coins further down are one short.
  EXPECT_EQ(Items().GetItemNum(kCoin), 200);
  SetCount(kFinger, 1);
  EXPECT_TRUE(FingerHintViewLogic::PayFinger());
  EXPECT_EQ(Items().GetItemNum(kFinger), 0);
  EXPECT_EQ(Items().GetItemNum(kCoin), 200) << "stock before coins";
  SetCount(kCoin, 99);
  EXPECT_FALSE(FingerHintViewLogic::PayFinger());
  EXPECT_EQ(Items().GetItemNum(kCoin), 99);
  SetPrice(kFinger, 0);
  EXPECT_TRUE(FingerHintViewLogic::PayFinger()) << "a free finger is paid";
  EXPECT_EQ(Items().GetItemNum(kCoin), 99);
}

// The press already checks that the finger can be paid, although nothing is taken until the pick,
// so the picker never opens for a player who could not pay.
TEST_F(BoostersTest, AFingerWithoutStockOrCoinsOpensTheShop) {
  SetCount(kCoin, 10);
  Wait();
  view->onClickFinger();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(ShopOpened());
}

// An advert's answer that comes after the level screen closed still grants what was watched for.
TEST_F(BoostersTest, ALateAdvertAnswerIsGrantedAfterTheScreenIsGone) {
  auto& sdk = SDKManager::Instance();
  sdk.rewardVideoReady = true;
  auto& ads = *ObjectManager::GetInstance().userADDataModel;
  ads.ChangeADItemStatus(ADItemStatus::Lightning);
  view->UpdateADItemView();
  // Makes sure that the press below really takes the advert path and not the coins.
  ASSERT_EQ(view->BoosterWidget(EItemID::Lightning)->status, GameButtonStatus::GBS_VIDEO);
  Wait();
  view->onClickLightning();
  EXPECT_TRUE(events.empty()) << "nothing until the advert answers";
  view->CloseView();
  // Lets the close finish, so the answer arrives with no level screen to handle it.
  Step(2);
  sdk.FinishRewardVideo(true);
  EXPECT_EQ(ads.GetADItemStatus(), ADItemStatus::Done);
  // The grant must not depend on the closed view: the item is credited to the inventory instead of
  // being played.
  EXPECT_EQ(Items().GetItemGetMap(kLightning), 1);
  EXPECT_TRUE(events.empty()) << "no lightning on a screen that is gone";
}

TEST_F(BoostersTest, AnAdvertAnswerPlaysTheBoosterWhileTheScreenIsOpen) {
  SDKManager::Instance().rewardVideoReady = true;
  ObjectManager::GetInstance().userADDataModel->ChangeADItemStatus(ADItemStatus::Hint);
  view->UpdateADItemView();
  SetCount(kHint, 2);
  Wait();
  view->onClickHint();
  SDKManager::Instance().FinishRewardVideo(true);
  EXPECT_EQ(events, std::vector<std::string>{"9:1"});
  EXPECT_EQ(Items().GetItemNum(kHint), 2) << "advert mode ignores stock";
  // The advert is used up by one answer, and the button goes back to its ordinary badge.
  EXPECT_FALSE(view->BoosterWidget(EItemID::Hint)->isVideo);
}

TEST_F(BoostersTest, TheWheelsFingerNeedsOneOwned) {
  // With no finger in stock the call must raise nothing; the same call after one is added does
  // raise the event.
  view->WheelUseItem(0, kFinger);
  EXPECT_TRUE(events.empty());
  SetCount(kFinger, 1);
  view->WheelUseItem(0, kFinger);
  EXPECT_EQ(events, std::vector<std::string>{"11:False"});
  EXPECT_FALSE(ObjectManager::GetInstance().wheelModel->ShowFingerClose);
  EXPECT_EQ(Items().GetItemNum(kFinger), 1) << "the finger view takes it at the pick";
}

TEST_F(BoostersTest, TheBadgesFollowTheInventory) {
  SetCount(kHint, 4);
  GameButtonLogic* hint = view->BoosterWidget(EItemID::Hint);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->count, 4) << "refreshed through ITEM_UPDATE";
  EXPECT_EQ(hint->status, GameButtonStatus::GBS_COUNT);
  EXPECT_EQ(hint->CountLb->text, "4");
  // With the stock gone the badge falls back to the price in coins. No press or explicit refresh
  // is needed in between.
  SetCount(kHint, 0);
  EXPECT_EQ(hint->status, GameButtonStatus::GBS_COIN);
  EXPECT_EQ(hint->PriceTag->text, "80");
}

TEST_F(BoostersTest, TheRobotsLightningRepeatsEverySecondUntilTheBoardIsWon) {
  view->AutoPressLighting(0, {});
  // Just over 2 s. Only a lower bound is checked, as the exact number of presses depends on when
  // the first one falls.
  Step(51 * 2, 0.02f);  // about two seconds
  const auto n = std::count(events.begin(), events.end(), "10:5");
  EXPECT_GE(n, 1);
  Board()->m_isWin = true;
  // Another 2 s would bring further presses if the repeat were still running, so an equal count
  // shows that it stopped.
  Step(100);
  EXPECT_EQ(std::count(events.begin(), events.end(), "10:5"), n);
}

}  // namespace
}  // namespace yelvo::test
