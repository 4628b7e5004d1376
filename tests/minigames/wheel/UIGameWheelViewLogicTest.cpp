// The in-level lucky wheel's screen: buttons by the won slot, the grants per button and on closing, the
// product path, the booster handed to the level, the counts and the cool-down.
#include "minigames/wheel/UIGameWheelViewLogic.h"

#include <gtest/gtest.h>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Random.h"
#include "engine/store/Files.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/SDKManager.h"
#include "player/PlayerTest.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"
#include "ui/UIParticleDepthObject.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// Opens the real view on top of the engine, time and event singletons and plays visits through it:
// open, spin onto a forced slot, press a button, run frames, then look at the results. Results are
// read outside the view: item counts and spin counters from the models, and event payloads that
// the fixture's listeners gather in used and banned. Time moves only through Frames, so each wait
// is a frame count at 60 per second, and 120 frames are two seconds.
constexpr float kGameWheelFrame = 1.0f / 60;

class UIGameWheelViewLogicTest : public PlayerTest {
 protected:
  // ASSERT_TRUE leaves SetUp at once if the prefab cannot be read, and gtest then skips the test
  // body. The slot constants are written before LoadTables, and the product's id 6 is the third
  // field of slot 3, "25;2;6;0;0", which is how that slot finds it.
  void SetUp() override {
    PlayerTest::SetUp();
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Prefab/Wheel/UIGameWheelView.json", text));
    Write("Prefab/Wheel/UIGameWheelView.json", text);
    // Slot 0: a hint, raised ×3 by video; 1: coins only by video (rate 5); 2: a lightning claim; 3: a product.
    Constants({{"LocalTurntable", "25;1;2002;1;2|25;1;1001;0;5|25;1;2001;1;0|25;2;6;0;0"}});
    LoadTables();
    SetUpViews();
    ShopVO product;
    product.id = 6;
    product.discount = 30;
    product.price = "0.99";
    Models().shopDataModel->GetAllShopList().push_back(product);
    Orv::EventManager::Instance().AddEventListener(
        CustomEvent::EventTypeVal::WheelUseItem,
        engine::Callback<void(int, const engine::EventData&)>::Forever(
            [this](int, const engine::EventData& d) { used.push_back(d.AsInt()); }, "UIGameWheelViewLogicTest.Used"));
    Orv::EventManager::Instance().AddEventListener(
        CustomEvent::EventTypeVal::BAN_OPERTION,
        engine::Callback<void(int, const engine::EventData&)>::Forever(
            [this](int, const engine::EventData& d) { banned.push_back(d.AsBool()); }, "UIGameWheelViewLogicTest.Ban"));
  }
  // The forced slot and the video flag live in a static and a singleton that outlast the fixture,
  // so they are put back here; otherwise the next test would start with them.
  void TearDown() override {
    WheelModel::DebugWheelIndex = -1;
    SDKManager::Instance().rewardVideoReady = false;
    PlayerTest::TearDown();
  }
  static WheelModel& Model() { return *Models().wheelModel; }
  // Finds the view by type in the manager's list and returns the first match, so a view left open
  // by an earlier step could be returned in place of the new one. The tests check or wait for the
  // close before they open again.
  static UIGameWheelViewLogic* Open() {
    Orv::ViewManager::Instance().ShowView<UIGameWheelViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<UIGameWheelViewLogic*>(h.Get())) return v;
    return nullptr;
  }
  // Both clocks advance by the same step, the time manager first and the engine after it, so
  // timers and scene updates stay level.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(kGameWheelFrame);
      Step(1, kGameWheelFrame);
    }
  }
  // Spins onto the slot and runs to the stop.
  static void SpinOnto(UIGameWheelViewLogic& v, int slot) {
    // The slot has to be forced before the click that starts the spin. Stop, Spining and None all
    // count as unsettled; the loop ends on the first frame with another state and no spin. The
    // limit of 2000 frames, about 33 seconds, turns a wheel that never settles into a failed check
    // in the caller instead of a hang.
    WheelModel::DebugWheelIndex = slot;
    v.onClickSpin();
    for (int i = 0; i < 2000 && (v.btnState == BtnState::Stop || v.Spining || v.btnState == BtnState::None); ++i) Frames(1);
  }
  // Compares addresses and never dereferences v, so it may be asked about a view that is already
  // destroyed.
  static bool Open(const UIGameWheelViewLogic* v) {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get() == v) return true;
    return false;
  }
  std::vector<int> used;
  std::vector<bool> banned;
};

TEST_F(UIGameWheelViewLogicTest, ButtonsFollowTheWonSlotAndEachGrantsItsAmount) {
  SDKManager::Instance().rewardVideoReady = true;
  struct Case {
    const char* what;
    int slot;
    BtnState buttons;
    bool video;          // press the state's video button and watch it
    int item, gained;    // what the visit gives
    bool multiplied;
    // Ids sent to the level, one per visit whatever the amount: the raised hint gives 3 items but
    // a single 2002.
    std::vector<int> boosterUsed;
  } cases[] = {
      {"hint raised by video", 0, BtnState::VideoSpin, true, 2002, 3, true, {2002}},
      {"hint closed instead", 0, BtnState::VideoSpin, false, 2002, 1, false, {2002}},
      {"coins only by video", 1, BtnState::VideoClaim, true, 1001, 5, false, {}},
      {"coins closed instead", 1, BtnState::VideoClaim, false, 1001, 0, false, {}},
      {"lightning claimed", 2, BtnState::Claim, false, 2001, 1, false, {2001}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    used.clear();
    banned.clear();
    // The cases share one fixture and their grants add up, so counts are compared as differences
    // from these baselines.
    const int before = Items().GetItemNum(c.item);
    const int spinsBefore = Model().GetLevelWheelData().TodaySpinTime;
    UIGameWheelViewLogic* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(banned, std::vector<bool>{true}) << "the level takes no input";
    // Slots are 45 degrees apart and this wheel starts at 0, so index 1 stands at 45.
    EXPECT_NEAR(v->itemList[1]->transform().localEulerAngles().z, 45.0f, 1e-3f);
    SpinOnto(*v, c.slot);
    ASSERT_EQ(v->btnState, c.buttons);
    if (c.buttons == BtnState::VideoSpin) {
      // The label carries the slot's rate of 2, while the whole gain is 3: the 1 that closing
      // alone would give, plus 2.
      EXPECT_EQ(v->lbVideoSpin->text, "Rewardx2");
    }
    if (c.video) {
      if (c.buttons == BtnState::VideoSpin) v->OnClickVideoSpin();
      else v->onClickVideo();
      // Stands for a video watched to its end; the grant is expected only after this call.
      SDKManager::Instance().OnRewardVideoCompletedCallback();
    } else {
      // Rows without a video end here, the lightning one too, so closing itself has to grant the
      // slot's own count: 1 for the boosters, 0 for the coins.
      v->onClickClose();
    }
    Frames(120);
    EXPECT_FALSE(Open(v)) << "closed by itself after the grant or at once";
    EXPECT_EQ(Items().GetItemNum(c.item), before + c.gained);
    // A visit that gives nothing is not counted as a spin: closing on the coin slot leaves the
    // counter as it was.
    EXPECT_EQ(Model().GetLevelWheelData().TodaySpinTime, spinsBefore + (c.gained > 0 ? 1 : 0));
    EXPECT_EQ(used, c.boosterUsed) << "a won booster goes to the level";
    EXPECT_EQ(banned.back(), false);
    EXPECT_TRUE(Model().CanCheckWheel);
    EXPECT_EQ(Model().LastShowGameWheelBtnTime, kNowSeconds) << "the cool-down starts at the close";
  }
}

TEST_F(UIGameWheelViewLogicTest, AProductSlotIsBoughtAndClosingBeforeASpinGivesNothing) {
  UIGameWheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  SpinOnto(*v, 3);
  ASSERT_EQ(v->btnState, BtnState::ShopItem);
  EXPECT_EQ(v->ShopText->text, "$ 0.99");
  EXPECT_TRUE(v->ShopRewardNode->activeSelf());
  EXPECT_FALSE(v->NormalRewardNode->activeSelf());
  EXPECT_EQ(v->ShopDiscountText->text, "30%");
  // The purchase's reward screen closing stands for a completed purchase.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::CLOSE_RECEIVE_REWARD);
  Frames(2);
  EXPECT_FALSE(Open(v));
  EXPECT_EQ(Model().GetLevelWheelData().LevelSpinTime, 1);
  // A product is no booster, so the level hears nothing.
  EXPECT_TRUE(used.empty());

  UIGameWheelViewLogic* idle = Open();
  ASSERT_NE(idle, nullptr);
  idle->onClickClose();
  Frames(60);
  EXPECT_FALSE(Open(idle));
  // Still the 1 from the purchase above; both halves share the model, so this check depends on the
  // first half.
  EXPECT_EQ(Model().GetLevelWheelData().LevelSpinTime, 1) << "nothing recorded";
}

TEST_F(UIGameWheelViewLogicTest, TheBackdropsParticleDepthRestsForASecondWhileTheRewardPopsUp) {
  UIGameWheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->GrayBack);
  auto* depth = v->GrayBack->GetComponent<Orv::UIParticleDepthObject>();
  ASSERT_NE(depth, nullptr);
  EXPECT_TRUE(depth->enabled());
  SpinOnto(*v, 2);
  EXPECT_FALSE(depth->enabled()) << "off as the reward shows";
  // 55 frames are about 0.92 seconds and the 10 below bring it to 1.08, so the two checks close in
  // on the one-second mark from both sides.
  Frames(55);
  EXPECT_FALSE(depth->enabled());
  Frames(10);
  EXPECT_TRUE(depth->enabled()) << "on again a second later";
  v->CloseView();
  Frames(2);

  // Closing within the second leaves no timer behind that reaches the gone backdrop.
  UIGameWheelViewLogic* next = Open();
  ASSERT_NE(next, nullptr);
  SpinOnto(*next, 2);
  next->CloseView();
  // 1.5 seconds, well past the moment when the timer would have fired.
  Frames(90);
  EXPECT_FALSE(Open(next));
}

}  // namespace
}  // namespace yelvo::test
