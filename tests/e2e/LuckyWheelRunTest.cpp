// The whole game with the daily lucky wheel of the stand-in server's activity seed: a home past level 3
// gets the wheel from its pop-up queue, spins for free and for coins, stops and claims; the spins are
// counted in "WHEEL_DATA_KEY"; a spin cut by a restart while turning is claimed at the next opening and
// counted once; in a main-line level left idle past its limit the in-level wheel is offered, a video spin
// wins a booster that the level uses when the wheel closes, and "LevelWheelData" counts the spin.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainUIViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "minigames/wheel/UIGameWheelViewLogic.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/NativeBridge.h"
#include "minigames/wheel/WheelViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "player/ItemDataModel.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class LuckyWheelRunTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override {
    return {"--activities", std::string(YELVO_SOURCE_DIR) + "/tests/e2e/activity_seed.json"};
  }
  static WheelModel& Wheel() { return *ObjectManager::GetInstance().wheelModel; }
  static int Items(int id) { return ObjectManager::GetInstance().itemDataModel->GetItemNum(id); }
  static void ToStageThree() {
    Json home = ReadHome("task_line_home.json");
    home["GAME_STAGE_DATA"] = Json::parse(home["GAME_STAGE_DATA"].get<std::string>());
    home["GAME_STAGE_DATA"]["stage"] = 3;
    home["GAME_STAGE_DATA"]["level_id"] = 3;
    home["GAME_STAGE_DATA"] = home["GAME_STAGE_DATA"].dump();
    WriteHome(home);
  }
  static Json Saved() { return Json::parse(engine::PlayerPrefs::GetString("WHEEL_DATA_KEY"), nullptr, false); }
  // Spins with the spin button and runs the turn to its stop.
  static bool SpinToStop(WheelViewLogic& v) {
    v.onClickSpin();
    if (!v.Spining) return false;
    return Wait([&] { return !v.Spining; }, 60 * 10);
  }
};

TEST_F(LuckyWheelRunTest, TheQueuedWheelSpinsClaimsAndKeepsACutSpinForTheNextOpening) {
  engine::PlayerPrefs::UseMemory(false);  // the store file, for the restart on this home
  ToStageThree();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  ASSERT_TRUE(Wait([] { return Wheel().activityDataVo.activitySoleId == "5001"; })) << "the wheel period is adopted";
  EXPECT_EQ(Wheel().getMaxSpinNum(), 3);
  WheelViewLogic* view = nullptr;
  ASSERT_TRUE(Wait([&] { return (view = Showing<WheelViewLogic>()) != nullptr; }, 60 * 30)) << "the pop-up queue shows it";
  EXPECT_TRUE(Wheel().TodayIsAutoPoped());
  Frames(30);
  // As drawn: the red pointer over the wheel's top and the green spin button.
  if (auto frame = Picture()) {
    const engine::Color32 pointer = ColourAt(*frame, view->pointer->gameObject(), 0, 10);
    EXPECT_TRUE(pointer.r > pointer.g + 80 && pointer.r > pointer.b + 80);
    EXPECT_TRUE(Green(ColourAt(*frame, *view->btnNodeList[static_cast<int>(BtnState::Spin)].Get(), -120, 30)));
  }

  const int coins = Items(1001);
  ASSERT_TRUE(SpinToStop(*view));  // the day's first spin is free
  EXPECT_EQ(Items(1001), coins);
  const std::string won = view->wheelVO->RewardObtain;
  view->onClickClaim();
  Frames(100);
  EXPECT_EQ(Saved()["intradayWheelCount"], 1);
  EXPECT_TRUE(Saved()["cacheRewardItem"].is_null()) << won;

  const int beforePaid = Items(1001);
  ASSERT_TRUE(SpinToStop(*view));  // the second for 100 coins
  const auto& reward = view->wheelVO->getRewardData();
  ASSERT_TRUE(reward.has_value());
  const int gained = reward->reward_id == 1001 ? reward->reward_num : 0;
  view->onClickClaim();
  Frames(100);
  EXPECT_EQ(Items(1001), beforePaid - 100 + gained);
  EXPECT_EQ(Saved()["intradayWheelCount"], 2);

  // The third spin (10 diamonds) is cut by a restart while the wheel turns.
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(1004, 10);
  view->onClickSpin();
  ASSERT_TRUE(view->Spining);
  const std::string cut = view->wheelVO->RewardObtain;
  Frames(20);
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  Frames(60);
  EXPECT_EQ(Showing<WheelViewLogic>(), nullptr) << "it popped up today already";
  EXPECT_EQ(Saved()["intradayWheelCount"], 3);
  Wheel().showWheelView();
  WheelViewLogic* again = Showing<WheelViewLogic>();
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(again->wheelVO.has_value());
  EXPECT_EQ(again->wheelVO->RewardObtain, cut);
  EXPECT_TRUE(again->rewardNode->activeSelf());
  again->onClickClaim();
  Frames(120);
  EXPECT_EQ(Saved()["intradayWheelCount"], 3) << "counted once";
  EXPECT_TRUE(Saved()["cacheRewardItem"].is_null());
  EXPECT_FALSE(Wheel().judgeWheelIsOpen()) << "the day's spins are used up";
  EXPECT_EQ(Showing<WheelViewLogic>(), nullptr) << "the wheel closes after the day's last grant";
}

// Diamonds won on the wheel fly from the won cell to the top bar's counter, which shows them while the
// wheel is still open (not only once it closes).
TEST_F(LuckyWheelRunTest, ClaimedDiamondsReachTheTopBarWhileTheWheelIsOpen) {
  ToStageThree();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  ASSERT_TRUE(Wait([] { return Wheel().activityDataVo.activitySoleId == "5001"; })) << "the wheel period is adopted";
  WheelViewLogic* view = nullptr;
  ASSERT_TRUE(Wait([&] { return (view = Showing<WheelViewLogic>()) != nullptr; }, 60 * 30));
  Frames(30);
  const int gems = Items(1004);
  // The first diamond slot outweighs the others (the debug tools' weight for one slot).
  const std::vector<WheelVO>& slots = view->wheelVOList;
  int won = 0;
  for (size_t i = 0; i < slots.size() && won == 0; ++i) {
    const auto& r = slots[i].getRewardData();
    if (slots[i].IsItem() && r && r->reward_id == 1004) {
      won = r->reward_num;
      Wheel().rateTest_(static_cast<int32_t>(i) + 1, 1000000);
    }
  }
  ASSERT_GT(won, 0) << "the period has a diamond slot";
  const bool stopped = SpinToStop(*view);
  ASSERT_TRUE(stopped);
  const auto& reward = view->wheelVO->getRewardData();
  ASSERT_TRUE(reward.has_value());
  ASSERT_EQ(reward->reward_id, 1004);
  ASSERT_EQ(reward->reward_num, won);
  view->onClickClaim();
  Frames(150);
  ASSERT_EQ(Showing<WheelViewLogic>(), view) << "the wheel stays open for the next spin";
  EXPECT_EQ(Items(1004), gems + won);
  TopUIViewLogic* top = Showing<TopUIViewLogic>();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->MoneyText->text, std::to_string(gems + won)) << "the counter counted the flight in";
}

TEST_F(LuckyWheelRunTest, AnIdleLevelOffersTheWheelAndAVideoSpinsBoosterIsUsedOnClose) {
  ToStageThree();
  MainUIViewLogic* home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  Wait([] { return Showing<WheelViewLogic>() != nullptr; }, 60 * 10);
  if (WheelViewLogic* daily = Showing<WheelViewLogic>()) {
    daily->onClickClose();
    Wait([] { return !Showing<WheelViewLogic>() && !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
    Frames(30);
  }
  ASSERT_TRUE(home->PlayGameBtn.Get());
  Tap(home->PlayGameBtn->gameObject(), 1);
  ASSERT_TRUE(Wait([] { return Showing<GameUIViewLogic>() != nullptr; }, 60 * 20)) << "stage 3 opens";
  GameUIViewLogic* level = Showing<GameUIViewLogic>();
  engine::GameObject* button = level->boosterUi.WheelBtn.Get();
  ASSERT_NE(button, nullptr);
  // The pack's conditions for this player: 30 idle seconds from main-line level 3.
  ASSERT_TRUE(Wait([&] { return button->activeInHierarchy(); }, 60 * 45))
      << "offered after the idle limit: check " << Wheel().CanCheckWheel << ", level spins "
      << Wheel().GetLevelWheelData().LevelSpinTime << ", idle " << Wheel().GetGameIdleTime() << ", mask "
      << Orv::ViewManager::Instance().GetTouchMaskVisible();
  Tap(*button, 30);
  UIGameWheelViewLogic* wheel = Showing<UIGameWheelViewLogic>();
  ASSERT_NE(wheel, nullptr) << "the button opens the in-level wheel";
  Frames(10);
  if (auto frame = Picture()) {
    const engine::Color32 pointer = ColourAt(*frame, wheel->pointer->gameObject(), 0, 10);
    EXPECT_TRUE(pointer.r > pointer.g + 80 && pointer.r > pointer.b + 80) << "the in-level wheel as drawn";
  }
  Orv::NativeBridge::Instance().ads.rewardReady = true;
  WheelModel::DebugWheelIndex = 1;  // the pack's hint slot: one hint, raised three times by a video
  wheel->onClickSpin();
  Wait([&] { return wheel->btnState == BtnState::VideoSpin; }, 60 * 10);
  WheelModel::DebugWheelIndex = -1;
  ASSERT_EQ(wheel->btnState, BtnState::VideoSpin);
  const int hints = Items(2002);
  wheel->OnClickVideoSpin();
  ASSERT_TRUE(Wait([] { return Showing<UIGameWheelViewLogic>() == nullptr; }, 60 * 10)) << "the wheel closes after the grant";
  Frames(30);
  EXPECT_EQ(Items(2002), hints + 3 - 1) << "three won, one used by the level at once";
  EXPECT_EQ(Wheel().GetLevelWheelData().TodaySpinTime, 1);
  EXPECT_EQ(Wheel().GetLevelWheelData().LevelSpinTime, 1);
  EXPECT_NE(engine::PlayerPrefs::GetString("LevelWheelData").find("\"TodaySpinTime\":1"), std::string::npos);
}

// A period whose weight groups run past its eight slots (a ninth and tenth weight): those weigh nothing.
// The spins go through the input queue; each pays the slot it stopped on, once, and the stored record
// counts them.
class LuckyWheelExtraWeightsRunTest : public LuckyWheelRunTest {
 protected:
  std::vector<std::string> ServerArgs() const override {
    return {"--activities", std::string(YELVO_SOURCE_DIR) + "/tests/e2e/wheel_weights_seed.json"};
  }
  static engine::GameObject* Button(WheelViewLogic& v, BtnState state) {
    return v.btnNodeList[static_cast<size_t>(state)].Get();
  }
  // Taps the spin button and waits for the stop; then taps the plain claim beside the video claim. Gives
  // the slot the wheel stopped on (read before the claim, which may close the view), -1 when a step failed.
  static int TapSpinAndClaim(WheelViewLogic& v) {
    if (!Wait([&] { return v.btnState == BtnState::Spin; }, 60 * 5)) return -1;
    Tap(*Button(v, BtnState::Spin), 1);
    if (!v.Spining || !Wait([&] { return !v.Spining; }, 60 * 10)) return -1;
    Frames(5);
    engine::Transform* claim = Button(v, BtnState::VideoClaim)->transform().Find("btnClaim2");
    if (v.btnState != BtnState::VideoClaim || !claim) return -1;
    const int stoppedOn = v.wheelIndex;
    Tap(claim->gameObject(), 100);
    return stoppedOn;
  }
};

TEST_F(LuckyWheelExtraWeightsRunTest, WeightsPastTheSlotsAreNeverDrawnAndNoSpinPaysAnEarlierSlot) {
  ToStageThree();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  WheelViewLogic* view = nullptr;
  ASSERT_TRUE(Wait([&] { return (view = Showing<WheelViewLogic>()) != nullptr; }, 60 * 30)) << "the pop-up queue shows it";
  ASSERT_EQ(Wheel().getMaxSpinNum(), 2);
  Frames(30);
  const int diamonds = Items(1004), hints = Items(2002);

  ASSERT_EQ(TapSpinAndClaim(*view), 2);  // only slot 2 weighs anything among the slots: 5 diamonds
  EXPECT_EQ(Items(1004), diamonds + 5);
  EXPECT_EQ(Saved()["intradayWheelCount"], 1);
  EXPECT_TRUE(Saved()["cacheRewardItem"].is_null());

  // The last spin of the day: its claim closes the view, which is not read after it.
  EXPECT_EQ(TapSpinAndClaim(*view), 1);  // slot 1 against a ninth weight of 100000: one hint
  EXPECT_EQ(Items(2002), hints + 1);
  EXPECT_EQ(Items(1004), diamonds + 5) << "the first spin's diamonds are not paid again";
  EXPECT_EQ(Saved()["intradayWheelCount"], 2);
  EXPECT_TRUE(Saved()["cacheRewardItem"].is_null());
  EXPECT_TRUE(Wait([] { return Showing<WheelViewLogic>() == nullptr; }, 60 * 5)) << "the day's spins are used up";
}


// A won booster flies to the home's level button, which the wheel hides: the wheel shows the button's
// stand-in where it stands while the booster flies, so the player sees it land; then the stand-in goes.
TEST_F(LuckyWheelRunTest, AClaimedBoosterLandsOnTheLevelButtonsStandInWhileTheWheelIsOpen) {
  ToStageThree();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  ASSERT_TRUE(Wait([] { return Wheel().activityDataVo.activitySoleId == "5001"; })) << "the wheel period is adopted";
  WheelViewLogic* view = nullptr;
  ASSERT_TRUE(Wait([&] { return (view = Showing<WheelViewLogic>()) != nullptr; }, 60 * 30));
  Frames(150);
  ASSERT_NE(view->itemCliamAni.Get(), nullptr) << "the daily wheel has the level button's stand-in";
  engine::Transform& standIn = view->itemCliamAni->transform();
  EXPECT_LT(standIn.localScale().x, 0.01f) << "hidden while nothing flies";
  int booster = 0;
  const std::vector<WheelVO>& slots = view->wheelVOList;
  for (size_t i = 0; i < slots.size() && booster == 0; ++i) {
    const auto& r = slots[i].getRewardData();
    if (slots[i].IsItem() && r && r->reward_id >= 2000 && r->reward_id <= 2003) {
      booster = r->reward_id;
      Wheel().rateTest_(static_cast<int32_t>(i) + 1, 1000000);
    }
  }
  ASSERT_NE(booster, 0) << "the period has a booster slot";
  ASSERT_TRUE(SpinToStop(*view));
  Frames(30);
  const int before = Items(booster);
  view->onClickClaim();
  Frames(50);  // the flight: 0.1 s and 0.8 s
  EXPECT_GT(Items(booster), before);
  EXPECT_GT(standIn.localScale().x, 0.9f) << "the stand-in shows as the booster lands";
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_TRUE(home && home->PlayGameBtn.Get());
  engine::Transform* landing = home->PlayGameBtn->transform().parent()->parent();
  ASSERT_NE(landing, nullptr);
  engine::Vector3 k[4];
  view->itemCliamAni->gameObject().rectTransform()->GetWorldCorners(k);
  const engine::Vector3 at = landing->position();
  EXPECT_TRUE(at.x > k[0].x && at.x < k[2].x && at.y > k[0].y && at.y < k[2].y)
      << "the booster lands at (" << at.x << ", " << at.y << "), the stand-in spans (" << k[0].x << ", " << k[0].y << ") to ("
      << k[2].x << ", " << k[2].y << ")";
  if (auto frame = Picture()) {
    const engine::Color32 face = ColourAt(*frame, view->itemCliamAni->gameObject(), -90, 0);
    EXPECT_GT(face.g, face.b + 40) << "the green level button is drawn";
  }
  Frames(90);
  EXPECT_LT(standIn.localScale().x, 0.01f) << "and goes again";
}

}  // namespace
}  // namespace yelvo::test
