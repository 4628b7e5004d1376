// The notification and privacy-tracking pop-ups on their layouts.
#include <gtest/gtest.h>

#include "core/ConditionCtrl.h"
#include "core/UserEventType.h"
#include "home/MainPopManager.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/RewardViewsTest.h"
#include "platform/NativeBridge.h"
#include "platform/NoticeBridge.h"
#include "platform/PermissionViews.h"
#include "platform/PushNoticeManager.h"
#include "platform/PushNoticeModel.h"
#include "platform/SDKManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "support/SpritePixels.h"

namespace yelvo::test {
namespace {

// Opens the pop-ups on the POP layer with the platform's answers scripted, then judges them by
// item counts, by the events tallied in raised and by the analytics calls in the trace.
class PermissionViewsTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    // The privacy test posts its answers to "SDKMessenger" by name, so the receiver has to exist
    // before any view asks.
    SDKManager::CreateSDKMessenger(&engine::GameObject::Create("GameCamera"));
    SDKManager::Instance().InitSDK();
    Models().userDataModel->InitModel();
    Models().itemDataModel->InitModel();
    Models().pushNoticeModel->InitModel();
    LocalizedLang::InitLocalizationLang();
    for (UserEventType id : {UserEventType::MAIN_AUTO_POP_SHOW, UserEventType::NOTICE_SET_UPDATE_EVENT})
      Orv::EventManager::Instance().AddEventListener(
          id, Orv::EventListener::Forever([this, id](int, const engine::EventData&) { ++raised[id]; },
                                          "test.raised" + std::to_string(static_cast<int>(id))));
    // Cleared last, so that Reports() starts with the calls of the test itself.
    Orv::CallTrace::Clear();
  }
  // Marks the data as an automatic pop-up. That flag decides whether closing raises
  // MAIN_AUTO_POP_SHOW: views opened with null data raise none.
  template <class T, class D>
  static T* OpenAuto() {
    auto data = std::make_shared<D>();
    data->isAutoPop = true;
    return Open<T>(data, Orv::ViewManager::ViewLayer::POP);
  }
  // Away and back: the scene entry's pause and resume.
  static void AwayAndBack() {
    PushNoticeManager::Instance().OpenPushNotice();
    // Waking the waiting views is a call of its own; ClosePushNotice only withdraws the scheduled
    // notices, so without this line a view would never learn of the return.
    PushNoticeManager::Instance().OnForeground();
    PushNoticeManager::Instance().ClosePushNotice();
    Step(1);
  }
  static std::vector<std::string> Reports() {
    std::vector<std::string> out;
    const std::string prefix = "AnalyticInit.OnEvent(g_jurisdiction,";
    // Cuts off the prefix and the closing bracket: a call ending in
    // g_jurisdiction,{"g_jurisdiction_open":1}) is returned as {"g_jurisdiction_open":1}.
    for (const auto& c : Orv::CallTrace::CallsStartingWith(prefix)) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
    return out;
  }
  // Indexing creates a zero count, so an event that never came reads as 0 and can be compared
  // directly.
  std::map<UserEventType, int> raised;
};

TEST_F(PermissionViewsTest, GrantingTheNotificationPermissionPaysOnceHoweverOftenThePlayerComesBack) {
  NoticeBridge::Instance().pushAnswer = "granted";
  // Payment is measured as a difference, whatever the player already holds; the shipped
  // configuration pays two of item 2002.
  const int before = Count(2002);
  auto* view = OpenAuto<PushNoticeViewLogic, PushNoticeViewData>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->TipNode.Get()->activeSelf()) << "the reward hint while the reward is still to come";
  EXPECT_EQ(view->TitleTxt.Get()->text, "Notifications");
  view->OnClickYes();
  Step(1);  // the player answers the system dialog
  EXPECT_NE(Find<PushNoticeViewLogic>(), nullptr) << "the view waits for the return";
  // The first return finds the permission granted and pays; the two after it must add nothing.
  for (int i = 0; i < 3; ++i) AwayAndBack();
  StepSeconds(1.5f);
  EXPECT_EQ(Count(2002), before + 2);
  EXPECT_TRUE(Models().userDataModel->IsNoticeReward());
  EXPECT_EQ(Find<PushNoticeViewLogic>(), nullptr);
  EXPECT_EQ(raised[UserEventType::MAIN_AUTO_POP_SHOW], 1);
  EXPECT_GE(raised[UserEventType::NOTICE_SET_UPDATE_EVENT], 1);
  ASSERT_NE(Find<CommonReceiveRewardsViewLogic>(), nullptr);

  // Shown again later (permission withdrawn meanwhile, granted again): nothing more is paid.
  NoticeBridge::Instance().pushGranted = false;
  // IsNoticeReward is already true by now, so the tip stays hidden and the renewed grant leaves
  // the count at before + 2.
  auto* again = OpenAuto<PushNoticeViewLogic, PushNoticeViewData>();
  EXPECT_FALSE(again->TipNode.Get()->activeSelf());
  again->OnClickYes();
  Step(1);
  AwayAndBack();
  StepSeconds(1.5f);
  EXPECT_EQ(Count(2002), before + 2);
}

TEST_F(PermissionViewsTest, ARefusedPermissionLeavesTheViewOpenAndPaysNothing) {
  NoticeBridge::Instance().pushAnswer = "refused";
  const int before = Count(2002);
  auto* view = OpenAuto<PushNoticeViewLogic, PushNoticeViewData>();
  view->OnClickYes();
  Step(1);
  AwayAndBack();
  EXPECT_EQ(Find<PushNoticeViewLogic>(), view);
  EXPECT_EQ(Count(2002), before);
  // A refusal is announced as well: the return raises one update event although nothing is paid
  // and the view stays.
  EXPECT_EQ(raised[UserEventType::NOTICE_SET_UPDATE_EVENT], 1);
  // After a refusal the player still needs a way out; Later closes the view and hands the queue
  // on, without marking the reward as taken.
  view->OnClickLater();
  StepSeconds(1.5f);
  EXPECT_EQ(Find<PushNoticeViewLogic>(), nullptr);
  EXPECT_EQ(raised[UserEventType::MAIN_AUTO_POP_SHOW], 1);
  EXPECT_FALSE(Models().userDataModel->IsNoticeReward());
}

// The tip under the question says what saying yes pays: the reward's own picture and its count, as the
// notification configuration names them (its seventh part, item:count).
TEST_F(PermissionViewsTest, TheTipNamesTheRewardThatSayingYesPays) {
  struct Case {
    const char* config;
    const char* text;
    const char* icon;
  };
  // In the second case the seventh part is 1001:50, so the text ends in x50 and the picture is the
  // coin's.
  const Case cases[] = {
      {nullptr, "A gift for saying yes: x2", "icon_hint"},  // the shipped configuration: two hints
      {"2|8|5|500|86400|86400|1001:50", "A gift for saying yes: x50", "icon_coin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config ? c.config : "shipped");
    // The override is not undone between cases, so the case with the shipped configuration has to
    // stay first.
    if (c.config) StaticDataManager::GetInstance().userConfigModel->userConstantConfig.insert_or_assign("PushNoticeConfig", c.config);
    auto* view = OpenAuto<PushNoticeViewLogic, PushNoticeViewData>();
    ASSERT_NE(view, nullptr);
    Step(2);
    // activeInHierarchy also needs every parent to be active, so a tip switched on inside a hidden
    // node would fail here.
    ASSERT_TRUE(view->TipNode.Get()->activeInHierarchy());
    EXPECT_EQ(view->TextTip.Get()->text, c.text);
    EXPECT_EQ(view->ImgTipIcon.Get()->sprite.name(), c.icon);
    view->CloseView();
  }
}

// The tip's words stand on its pill, a see-through shade laid over the light panel: they read there.
TEST_F(PermissionViewsTest, TheTipReadsOnItsPill) {
  auto* view = OpenAuto<PushNoticeViewLogic, PushNoticeViewData>();
  ASSERT_NE(view, nullptr);
  Step(2);
  const engine::Image& panel = *view->CommonBgUI1.Get();
  const engine::Image& pill = *view->ImgTipBg.Get();
  const engine::Color under = TintedGround(panel.sprite.name(), panel.color);
  const engine::Color shade = TintedGround(pill.sprite.name(), pill.color);
  // Blends by the pill's alpha, as the screen shows it: at 0.25 the result lies a quarter of the
  // way from the panel's colour to the pill's. Measuring the text against the pill's own colour
  // would ignore the light panel shining through.
  const engine::Color seen = engine::Color::Lerp(under, shade, pill.color.a);
  EXPECT_GE(LabelContrast(*view->TextTip.Get(), seen), 4.5f) << "\"" << view->TextTip.Get()->text << "\"";
  view->CloseView();
}

TEST_F(PermissionViewsTest, ViewsOpenedOutsideTheQueueDoNotMoveIt) {
  // Null data means the view was not opened by the home queue, so its close must not ask the queue
  // for the next pop-up. The ordinary close count still reaches 2, one view of each kind having
  // been closed.
  Open<PushNoticeViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP)->OnClickClose();
  Open<PrivacyTrackViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP)->OnClickClose();
  StepSeconds(1.5f);
  EXPECT_EQ(raised[UserEventType::MAIN_AUTO_POP_SHOW], 0);
  EXPECT_EQ(popCloseShows, 2);
}

TEST_F(PermissionViewsTest, ThePrivacyAnswerIsReportedAndOnlyTrueIsPaid) {
  struct Case {
    const char* answer;
    std::vector<std::string> reports;
    bool paid;
  };
  // These three are expected whatever the platform answers. An opening alone reports only open 1,
  // as the Later and Close test shows; open 2 and close 3 belong to the Yes path.
  const std::vector<std::string> open = {R"({"g_jurisdiction_open":1})", R"({"g_jurisdiction_open":2})",
                                         R"({"g_jurisdiction_close":3})"};
  // Works on a copy, so the shared beginning stays intact: "true" ends up with five reports, each
  // other answer with four.
  auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> all = open;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  // The answer is matched exactly. "TRUE" and "1" might look like consent but are treated as a
  // refusal: close 5, no success report and no reward.
  const Case cases[] = {
      {"true", with({R"({"g_jurisdiction_success":1})", R"({"g_jurisdiction_close":4})"}), true},
      {"TRUE", with({R"({"g_jurisdiction_close":5})"}), false},
      {"1", with({R"({"g_jurisdiction_close":5})"}), false},
      {"", with({R"({"g_jurisdiction_close":5})"}), false},
  };
  // Item and count are separated by a bar here, unlike the colon in the notification reward.
  // Setting it ensures there is something to pay when the answer is "true".
  StaticDataManager::GetInstance().userConfigModel->userConstantConfig.insert_or_assign("jurisdictionReward", "1001|30");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.answer + "'");
    // The trace keeps growing otherwise, and the reports of earlier cases would spoil the exact
    // comparison.
    Orv::CallTrace::Clear();
    auto* view = OpenAuto<PrivacyTrackViewLogic, PrivacyTrackViewData>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TitleTxt.Get()->text.empty(), false);
    view->OnClickYes();
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.RequestPrivacyTrack").size(), 1u);
    Orv::NativeBridge::Instance().PostMessage("SDKMessenger", "OnRequestPrivacyTrackCallback", c.answer, 0);
    // The same answer arrives twice on purpose: the second must add neither a report nor a
    // payment.
    Orv::NativeBridge::Instance().PostMessage("SDKMessenger", "OnRequestPrivacyTrackCallback", c.answer, 0);
    StepSeconds(1.5f);
    EXPECT_EQ(Reports(), c.reports);
    EXPECT_EQ(Find<PrivacyTrackViewLogic>(), nullptr);
    auto* reward = Find<CommonReceiveRewardsViewLogic>();
    EXPECT_EQ(reward != nullptr, c.paid);
    if (reward) {
      EXPECT_EQ(reward->Data->from, InfoReportSource::PrivacyTrack);
      // Left open, this view would be found again in the next case, which expects no reward view.
      reward->CloseView();
    }
  }
}

// Both ways out report the same opening and differ only in the close value: Later gives 2 and
// Close gives 1. Each was opened automatically, so each close raises the queue event once.
TEST_F(PermissionViewsTest, LaterAndCloseAreReportedApart) {
  OpenAuto<PrivacyTrackViewLogic, PrivacyTrackViewData>()->OnClickLater();
  StepSeconds(1.5f);
  OpenAuto<PrivacyTrackViewLogic, PrivacyTrackViewData>()->OnClickClose();
  StepSeconds(1.5f);
  EXPECT_EQ(Reports(), (std::vector<std::string>{R"({"g_jurisdiction_open":1})", R"({"g_jurisdiction_close":2})",
                                                 R"({"g_jurisdiction_open":1})", R"({"g_jurisdiction_close":1})"}));
  EXPECT_EQ(raised[UserEventType::MAIN_AUTO_POP_SHOW], 2);
}

// Won levels make the notification pop-up due; the home queue opens it on its layout, the player grants
// the scripted permission, comes back and is paid once.
TEST_F(PermissionViewsTest, TheHomeQueueShowsTheNotificationPopUpAfterAWonLevel) {
  ConditionCtrl::Init();  // the data pack's condition 8: the main line at stage 5 or later
  auto& progress = *Models().gameDataModel;
  if (!progress.gameDataVO) progress.gameDataVO = std::make_shared<Orv::GameDataVO>();
  // Stage and level id are moved together; 4 is one short of what the unlock condition asks.
  progress.gameDataVO->stage = progress.gameDataVO->level_id = 4;
  Models().pushNoticeModel->SetPopPassStageNum(false, 1);
  EXPECT_EQ(Models().pushNoticeModel->GetPopPassStageNum(), 0) << "before the unlock nothing is counted";
  progress.gameDataVO->stage = progress.gameDataVO->level_id = 5;
  // Being unlocked is not enough: the win at stage 4 was not counted, so the pop-up is not due
  // until another one is.
  EXPECT_EQ(Queue().CheckPopIdValue(MainPopId::PUSH_NOTICE, MainPopType::DEFALUT).popId, MainPopId::None);
  Models().pushNoticeModel->SetPopPassStageNum(false, 1);  // what the level does after a win
  const MainPopCheckData due = Queue().CheckPopIdValue(MainPopId::PUSH_NOTICE, MainPopType::DEFALUT);
  ASSERT_EQ(due.popId, MainPopId::PUSH_NOTICE);
  ASSERT_TRUE(Queue().OpenPopView(due));
  Step(1);
  auto* view = Find<PushNoticeViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Models().pushNoticeModel->GetPopShowNum(), 1);
  // Opening through the queue has recorded the showing, so the model needs further wins before it
  // offers the pop-up again.
  EXPECT_FALSE(Models().pushNoticeModel->CheckPushNoticeVisible()) << "shown: not due again at once";
  NoticeBridge::Instance().pushAnswer = "granted";
  const int before = Count(2002);
  view->OnClickYes();
  Step(1);
  // Two returns after one grant, again to prove that only the first one pays.
  AwayAndBack();
  AwayAndBack();
  StepSeconds(1.5f);
  EXPECT_EQ(Count(2002), before + 2);
  EXPECT_EQ(Find<PushNoticeViewLogic>(), nullptr);
  EXPECT_EQ(raised[UserEventType::MAIN_AUTO_POP_SHOW], 1) << "its close hands the home queue on";
}

// Only Yes says yes: taps on the tip row, on the empty band under it (with and without the tip) and on the
// question ask nothing of the platform and leave the pop-up open.
TEST_F(PermissionViewsTest, OnlyTheYesButtonAsksForThePermission) {
  NoticeBridge::Instance().pushAnswer = "granted";
  engine::GameObject& root = canvas->rootCanvas()->gameObject();
  // Clicks reach the views only through an event system and a raycaster on the root canvas; a
  // raycaster already there is kept, not doubled.
  if (!root.GetComponent<engine::GraphicRaycaster>()) root.AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  auto* view = OpenAuto<PushNoticeViewLogic, PushNoticeViewData>();
  ASSERT_NE(view, nullptr);
  Step(30);
  // A click as the desktop window reports it, at a point of the panel (design units from its centre).
  auto click = [&](engine::Vector2 at) {
    // Starts from the panel's own space and goes through the canvas camera, so the points stay
    // right wherever the panel sits on the screen and however it is scaled.
    const engine::Vector3 world = view->ContentNode->transform().TransformPoint({at.x, at.y, 0});
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(canvas->worldCamera.Get(), world);
    engine::Input::QueueMouseButton(0, true, p);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    // Press and release fall in different frames, so the input system sees a down and then an up.
    Step(1);
    engine::Input::QueueMouseButton(0, false, p);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    // The permission answer comes a frame after the request, so these extra frames give a wrongly
    // triggered request time to show in pushGranted.
    Step(3);
  };
  const engine::Vector2 off[] = {{0, -120}, {-100, -140}, {0, -150}, {-60, -175}, {60, -185}, {0, -10}};
  // The same points are tried without the tip as well, when whatever lies behind it could receive
  // the tap.
  for (bool tip : {true, false}) {
    view->TipNode->SetActive(tip);
    for (engine::Vector2 at : off) {
      SCOPED_TRACE(std::to_string(tip) + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
      click(at);
      EXPECT_FALSE(NoticeBridge::Instance().pushGranted) << "nothing asked";
      EXPECT_EQ(Find<PushNoticeViewLogic>(), view);
    }
  }
  EXPECT_EQ(Count(2002), 0);
  // Yes itself: bottom right, 84 high from 30 above the panel's foot.
  click({130, -320 + 30 + 42});
  // The height works out as -320 + 30 + 42 = -248, the middle of the button. This click is also
  // the control: it proves that the taps above did reach the views and were not simply lost.
  EXPECT_TRUE(NoticeBridge::Instance().pushGranted) << "Yes asks";
}

}  // namespace
}  // namespace yelvo::test
