// The daily sign-in in the whole game, headless, on a prepared home (a player on a later visit, so the
// entry flow lets the sign-in pop): arriving home the queue opens it, today's cell reveals, the claim
// button pays the day and the three sign-in keys hold the claim; a restart on the same local day shows no
// sign-in; on the next local day it shows with the next day, and a video doubles that day's reward.
#include <gtest/gtest.h>

#include <string>

#include "e2e/TownRunTestFixture.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainUIViewLogic.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "seasonevents/DayItemLogic.h"
#include "seasonevents/SignInModel.h"
#include "seasonevents/SignInViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

constexpr int64_t kSignInNoon = 1767614400000;  // a Monday noon, UTC
constexpr int64_t kSignInDay = 86400000;

class SignInRunTest : public TownRunTestFixture {
 protected:
  void SetUp() override {
    TownRunTestFixture::SetUp();
    signInClaimedToday = false;
    engine::PlayerPrefs::UseMemory(false);
    engine::Clock::SetTimeZoneOffsetMinutes(0);
    engine::Clock::SetNowMillis(kSignInNoon, true);
  }
  // From the title's play button to the home screen; the sign-in, when the queue opens it.
  SignInViewLogic* ToHome() {
    StartToTitle();
    LoadingMainViewLogic* title = TitleScreen();
    if (!title) return nullptr;
    TapUi(*title->loginBtn);
    FramesUntil([] { return OpenView<MainUIViewLogic>() != nullptr; }, 60 * 30);
    FramesUntil([] { return Shown() != nullptr; }, 60 * 5);
    // The pop-up's entry animation holds the touch mask until its panel has settled.
    FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 10);
    Frames(30);
    return Shown();
  }
  // A finger's tap on a UI object of the main canvas.
  static void Touch(const engine::GameObject& obj, int after = 30) {
    engine::GameObject* cam = engine::GameObject::FindGlobal("UICamera");
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(
        cam ? cam->GetComponent<engine::Camera>() : nullptr, obj.transform().position());
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    Frames(1);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Frames(after);
  }
  static SignInViewLogic* Shown() {
    SignInViewLogic* v = OpenView<SignInViewLogic>();
    return v && !v->IsClosed() && v->gameObject().activeInHierarchy() ? v : nullptr;
  }
  static std::string Stored(const char* key) { return engine::PlayerPrefs::GetString(key, ""); }
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1001); }
  static void WaitClosed() {
    FramesUntil([] { return OpenView<SignInViewLogic>() == nullptr; }, 60 * 5);
    Frames(30);
  }
};

TEST_F(SignInRunTest, TheSignInPaysOncePerLocalDayPlainlyOrDoubled) {
  WriteHome(ReadHome("signin_home.json"));
  SignInViewLogic* view = ToHome();
  ASSERT_NE(view, nullptr) << "arriving home, the queue opens the sign-in";
  ASSERT_NE(view->todayLogic.Get(), nullptr);
  EXPECT_EQ(view->todayLogic.Get(), view->DayItemLogics[0].Get());
  EXPECT_TRUE(view->todayLogic->mainGo->activeInHierarchy()) << "today's cell reveals its reward";
  EXPECT_EQ(view->todayLogic->rewardNum->text, "x 80");
  const int coins = Coins();
  Touch(view->receive->gameObject());
  EXPECT_TRUE(view->ClaimStarted()) << "the tap reached the claim button";
  WaitClosed();
  EXPECT_EQ(Coins(), coins + 80) << "the coins arrive";
  EXPECT_EQ(Stored(SignInModel::SignInLastKey).rfind("0|", 0), 0u) << Stored(SignInModel::SignInLastKey);
  EXPECT_EQ(Stored(SignInModel::SignInDayKey), R"({"keys":[0],"values":[{"ID":1001,"Type":1,"Num":80}]})");
  EXPECT_EQ(Stored(SignInModel::TodaySignReward), "");

  // The same local day: no sign-in.
  RestartEngine();
  engine::Clock::SetNowMillis(kSignInNoon + 3600000, true);
  EXPECT_EQ(ToHome(), nullptr) << "a restart on the same day shows no sign-in";

  // The next local day: day 2, doubled by a video.
  RestartEngine();
  engine::Clock::SetNowMillis(kSignInNoon + kSignInDay, true);
  engine::PlayerPrefs::SetString(SignInModel::TodaySignReward, "1,1001,40");
  view = ToHome();
  ASSERT_NE(view, nullptr) << "the next local day shows the sign-in";
  ASSERT_NE(view->todayLogic.Get(), nullptr);
  EXPECT_EQ(view->todayLogic.Get(), view->DayItemLogics[1].Get());
  EXPECT_TRUE(view->DayItemLogics[0]->gou->activeInHierarchy()) << "yesterday's cell is checked";
  const int before = Coins();
  SDKManager::Instance().rewardVideoReady = true;
  Touch(view->receive_video->gameObject(), 10);
  SDKManager::Instance().FinishRewardVideo(true);
  WaitClosed();
  SDKManager::Instance().rewardVideoReady = false;
  EXPECT_EQ(Coins(), before + 80) << "the video doubles the day's 40 coins";
  EXPECT_EQ(Stored(SignInModel::SignInLastKey).rfind("1|", 0), 0u);
  EXPECT_EQ(Stored(SignInModel::SignInDayKey),
            R"({"keys":[0,1],"values":[{"ID":1001,"Type":1,"Num":80},{"ID":1001,"Type":1,"Num":80}]})");
}

}  // namespace
}  // namespace yelvo::test
