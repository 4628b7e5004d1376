// The views of server sync on the real layouts: the rebuild's dialog and loading view, the account
// binding pop-ups and the fan page.
#include <gtest/gtest.h>

#include "core/CustomEvent.h"
#include "engine/ui/Text.h"
#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "home/CurrentSceneType.h"
#include "home/RewardViewsTest.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "server/FacebookModel.h"
#include "server/NetLoadingViewLogic.h"
#include "server/ServerLoadingViewLogic.h"
#include "server/ServerManager.h"
#include "server/views/AccountViews.h"
#include "server/views/FacebookFansViewLogic.h"
#include "ui/CommonAlertViewLogic.h"

namespace yelvo::test {
namespace {

// Fixture for the account views: it opens them on the base class's layouts and records two events
// on the shared bus, the operation ban and the entry into town. Tests call click handlers
// directly, move time with Step and StepSeconds, then read the open views, these records and the
// analytics lines in CallTrace.
class AccountViewsTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    Fb().InitModel();
    auto& bus = Orv::EventManager::Instance();
    // Each payload is kept in order, so a test can compare the whole sequence: {true, false} means
    // one ban and one release, with no repeat of either.
    bus.AddEventListener(CustomEvent::EventTypeVal::BAN_OPERTION, Orv::EventListener::Forever([this](int, const engine::EventData& d) {
                           bans.push_back(d.AsBool());
                         }, "test.ban"));
    bus.AddEventListener(UserEventType::ENTER_TOWN, Orv::EventListener::Forever([this](int, const engine::EventData&) {
                           ++enterTowns;
                         }, "test.town"));
    // Cleared last, so calls made during the set-up do not enter the exact counts and lists the
    // tests compare.
    Orv::CallTrace::Clear();
  }
  // The application object is reached through a static Get(), so a pause left on by a test that
  // ended early would last into the next one. It is lifted before the base class tears down.
  void TearDown() override {
    engine::Application::Get().Pause(false);
    RewardViewsTest::TearDown();
  }
  static FacebookModel& Fb() { return *Models().facebookModel; }
  static ServerManager& Server() { return ServerManager::Instance(); }
  static std::string Ui(const char* key) { return LocalizedLang::GetUIValueByKey(key); }
  static std::string TextOf(const engine::Handle<engine::Text>& t) { return t.Get() ? t->text : "<none>"; }
  // False for a missing button as well as for an inactive one, so a false result alone does not
  // prove that the layout has the button.
  static bool Shown(const engine::Handle<engine::Button>& b) { return b.Get() && b->gameObject().activeSelf(); }
  template <class T>
  static T* OpenPop(std::shared_ptr<Orv::ViewData> d = nullptr) {
    // Null when no object was shown or when it lacks the component; callers assert on the result
    // before using it.
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<T>(std::move(d), Orv::ViewManager::ViewLayer::POP, true);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Searches under the canvas because this view stands outside the view stack. A closed view that
  // is still in the tree counts as absent, so nullptr means "gone or closed".
  ServerLoadingViewLogic* LoadingView() const {
    ServerLoadingViewLogic* view = canvas->gameObject().GetComponentInChildren<ServerLoadingViewLogic>(true);
    return view && !view->IsClosed() ? view : nullptr;
  }
  // A server save that wins, handed to the rebuild as the login reply leaves it.
  void ServerSaveWins() {
    // The archive number 40 equals the save's "increment", and both are set before the sync
    // starts. The 77 of item 1001 is what a test later counts to see that the rebuild applied this
    // save.
    Server().serverModel.SetServerDataVo(Server().ParseServerData(R"({"increment":40,"stage":4,"items":{"1001":77}})"));
    Server().serverModel.SetSyncArchive(40);
    Server().SyncServerDataByLoadingView();
  }
  // Calls the alert's callback directly, without its button. A failed ASSERT here leaves only this
  // helper and the calling test runs on, so callers check for the loading view themselves.
  void Confirm() {
    auto* alert = Find<Orv::CommonAlertViewLogic>();
    ASSERT_NE(alert, nullptr);
    auto data = alert->GetViewData<Orv::CommonAlertViewData>();
    ASSERT_NE(data, nullptr);
    data->SureCallback();
  }
  std::vector<bool> bans;
  int enterTowns = 0;
};

// Follows one rebuild from question to unlock. The checks between the steps matter as much as the
// end state: they pin what must not have happened yet, such as a rebuild before the confirmation
// or an unlock before the closing clip ends.
TEST_F(AccountViewsTest, TheRebuildAsksThenRunsBehindTheLoadingViewAndGivesTheGameBack) {
  ServerSaveWins();
  auto* alert = Find<Orv::CommonAlertViewLogic>();
  ASSERT_NE(alert, nullptr) << "the player is asked first";
  EXPECT_EQ(alert->GetViewData<Orv::CommonAlertViewData>()->content, Ui("Data_Conflict_Reload"));
  EXPECT_TRUE(alert->isBackground);
  EXPECT_EQ(bans, std::vector<bool>{true});
  EXPECT_FALSE(Server().rebuild) << "nothing runs before the confirmation";
  Confirm();
  EXPECT_TRUE(Mask());
  ServerLoadingViewLogic* view = LoadingView();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->isView) << "outside the view stack";
  Step(1);
  EXPECT_FALSE(view->DownLoadScrollbar->gameObject().activeSelf()) << "the bar waits for the steps";
  // Confirming alone does not start the steps: one frame after it the bar is still hidden, and
  // only after these 2.1 s are the rebuild and the bar both there.
  StepSeconds(2.1f);
  ASSERT_TRUE(Server().rebuild);
  EXPECT_TRUE(view->DownLoadScrollbar->gameObject().activeSelf());
  EXPECT_EQ(view->Explain->text, Ui("Loading"));
  Step(3 * 4);  // steps 1, 3, 4 (all views close) and 5
  EXPECT_EQ(LoadingView(), view) << "closing all views leaves it standing";
  EXPECT_TRUE(Mask());
  // With the 12 frames above this makes 27, by which the sync is over and the town entered once.
  // The view and the mask still stand, as the closing clip needs time and not just frames.
  Step(3 * 4 + 3);
  EXPECT_FALSE(Server().IsSyncServerData);
  EXPECT_EQ(enterTowns, 1);
  EXPECT_EQ(Count(1001), 77);
  EXPECT_TRUE(Mask()) << "the mask stays until the closing clip has played";
  StepSeconds(1.2f);
  EXPECT_EQ(LoadingView(), nullptr);
  EXPECT_FALSE(Mask());
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces; the one-element list above needs none.
  EXPECT_EQ(bans, (std::vector<bool>{true, false}));
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_loading,").size(), 2u);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_dataOverlays_final").size(), 1u);
}

TEST_F(AccountViewsTest, ARebuildViewWithoutItsClipsStillRunsTheStepsAndUnlocks) {
  ServerSaveWins();
  Confirm();
  ServerLoadingViewLogic* view = LoadingView();
  ASSERT_NE(view, nullptr);
  // With the animation component gone no clip can ever report its end, so a rebuild that waited
  // for one would keep the mask and the ban on for good.
  engine::DestroyImmediate(view->Animation.Get());
  {
    // The guard lives only for these 40 frames; the checks after the block run without it.
    ExpectErrors quiet;
    Step(40);
  }
  EXPECT_EQ(LoadingView(), nullptr);
  EXPECT_FALSE(Server().IsSyncServerData);
  EXPECT_TRUE(Server().serverModel.SyncServerFinish());
  EXPECT_FALSE(Mask());
  EXPECT_EQ(bans, (std::vector<bool>{true, false}));
}

TEST_F(AccountViewsTest, TheLoginPopUpShowsTheRewardAndClosesWithOrWithoutItsClip) {
  for (bool withClip : {true, false}) {
    SCOPED_TRACE(withClip ? "with the closing clip" : "without it");
    // Both rounds share one fixture, so the close counter and the trace start again here;
    // otherwise the second round would see the first one's close and login report.
    popCloseShows = 0;
    Orv::CallTrace::Clear();
    auto* v = OpenPop<FacebookLoginViewLogic>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(TextOf(v->textReward), LocalizedLang::GetUIValueByKey("Facebook_Reward", std::vector<std::string>{"100"}));
    EXPECT_EQ(TextOf(v->textLogin), Ui("Facebook_Login_Button"));
    StepSeconds(1.0f);  // the enter motion has settled
    v->OnClickLogin();
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_facebook,"),
              std::vector<std::string>{R"(AnalyticInit.OnEvent(g_facebook,{"g_binding":1,"g_binding_position":3,"g_binding_retry":0}))"});
    EXPECT_EQ(Find<FacebookLoginViewLogic>(), v) << "the login leaves it open";
    // The clip is removed only after the enter motion has settled, so just the closing is
    // affected.
    if (!withClip) v->Animation->RemoveClip(FacebookLoginViewLogic::kOverClip);
    // Two presses on close must count as one: the counter below has to be 1, or the home queue
    // would move on twice.
    v->OnClickClose();
    v->OnClickClose();
    // With the clip the view stays open under the mask until the clip has played; without it a
    // single frame has to be enough.
    if (withClip) {
      EXPECT_TRUE(Mask());
      EXPECT_EQ(Find<FacebookLoginViewLogic>(), v);
      StepSeconds(0.4f);
    }
    Step(1);
    EXPECT_EQ(Find<FacebookLoginViewLogic>(), nullptr);
    EXPECT_FALSE(Mask());
    EXPECT_EQ(popCloseShows, 1) << "the home pop-up queue goes on";
  }
}

TEST_F(AccountViewsTest, AStoredLoginClosesTheLoginPopUp) {
  // Zeroed so that the 1 checked below stands for exactly this opening.
  Fb().facebookVO.popLoginViewCount = 0;
  Fb().AutoPopFacebookLoginView();
  auto* v = Find<FacebookLoginViewLogic>();
  ASSERT_NE(v, nullptr) << "the queue's pop-up opens the view";
  EXPECT_EQ(Fb().facebookVO.popLoginViewCount, 1);
  StepSeconds(0.6f);
  // Nothing presses close here: storing a login id is what has to make the view close itself, and
  // it still moves the queue on once.
  Fb().SetFBLoginID("fb-7");
  StepSeconds(0.5f);
  EXPECT_EQ(Find<FacebookLoginViewLogic>(), nullptr);
  EXPECT_EQ(popCloseShows, 1);
}

TEST_F(AccountViewsTest, TheFailurePopUpHasTwoModesAndKeepsItsCanvasOnlyOnTheTitleScreen) {
  // The flag picks the text and the buttons (cancel and retry, or confirm alone), the scene picks
  // the canvas. The first and third rows differ only in the scene, so the canvas can be put down
  // to the title screen.
  struct Case {
    bool notUpdated;
    CurrentSceneType scene;
    const char* text;
    bool ownCanvas;
  } cases[] = {{false, CurrentSceneType::MAIN, "Facebook_Binding_Failed", false},
               {true, CurrentSceneType::MAIN, "Facebook_Binding_UnUpdatedTips", false},
               {false, CurrentSceneType::LOADING, "Facebook_Binding_Failed", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + std::string(c.ownCanvas ? " on the title screen" : " at home"));
    // Set before the view opens, since the checks look at the canvas right after opening, with no
    // frame in between.
    Queue().SetCurrentSceneType(c.scene);
    auto data = std::make_shared<FacebookLoginFailViewLogicData>();
    data->UnHotUpdatedTipsView = c.notUpdated;
    auto* v = OpenPop<FacebookLoginFailViewLogic>(data);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(TextOf(v->textContent), Ui(c.text));
    EXPECT_EQ(Shown(v->btnCancel), !c.notUpdated);
    EXPECT_EQ(Shown(v->btnRetry), !c.notUpdated);
    EXPECT_EQ(Shown(v->btnConfirm), c.notUpdated);
    engine::Canvas* own = v->gameObject().GetComponent<engine::Canvas>();
    EXPECT_EQ(own != nullptr, c.ownCanvas);
    EXPECT_EQ(v->gameObject().GetComponent<engine::GraphicRaycaster>() != nullptr, c.ownCanvas);
    if (own) {
      EXPECT_EQ(own->sortingLayerName, "UI");
    }
    // Closed and stepped before the next round, so that each case opens its own view.
    v->CloseView();
    Step(1);
  }
  // Puts the scene back to None, so the title screen of the last case does not stay set.
  Queue().SetCurrentSceneType(CurrentSceneType::None);
}

TEST_F(AccountViewsTest, RetryBindsAStoredLoginAndOtherwiseLogsInAgainMarkedAsARetry) {
  // Both flags are set before the stored login, so that the server side is logged in and may
  // upload when the retry comes.
  Server().isLoginSuccess = true;
  Server().CanUploadData = true;
  // A stored login: the retry sends the binding, with its wait view, and no new native login.
  Fb().OnLoginSucceeded(ThirdLoginType::Facebook, "fb-9", "token-9");
  auto* v = OpenPop<FacebookLoginFailViewLogic>();
  ASSERT_NE(v, nullptr);
  Step(8);
  v->OnClickRetry();
  StepSeconds(0.6f);
  EXPECT_EQ(Find<FacebookLoginFailViewLogic>(), nullptr);
  // The sent request is recognised by its analytics line, which names the path. The size is
  // asserted first because sent[0] on an empty list would be undefined.
  const auto sent = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_requestServer_end,");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("/api/user/binding"), std::string::npos) << "the binding was sent";
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_facebook,").empty());
  EXPECT_EQ(popCloseShows, 1);
  // No login stored: a new Facebook login, reported as a retry from the stored position.
  Fb().SetFBLoginID("");
  // The position is stored before the retry because the report takes it from there: SettingView
  // comes out as g_binding_position 2, where the login pop-up gives 3.
  FacebookModel::FacebookBindEventData_From = FacebookBindViewFrom::SettingView;
  v = OpenPop<FacebookLoginFailViewLogic>();
  Step(8);
  v->OnClickRetry();
  StepSeconds(0.6f);
  EXPECT_TRUE(FacebookModel::ClickRetryFBLogin);
  // The trace was not cleared since the first half, so this exact list also shows that the retry
  // with a stored login reported no Facebook login.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_facebook,"),
            std::vector<std::string>{R"(AnalyticInit.OnEvent(g_facebook,{"g_binding":1,"g_binding_position":2,"g_binding_retry":1}))"});
  // These two are static members and outlive the fixture, so they are put back by hand for the
  // tests that follow.
  FacebookModel::ClickRetryFBLogin = false;
  FacebookModel::FacebookBindEventData_From = FacebookBindViewFrom::LoadingView;
}

TEST_F(AccountViewsTest, TheLoginResultAnalyticsFollowTheStoredProvider) {
  // With Facebook stored, an id gives result 0 and an empty id gives result 1; with AppleId stored
  // no g_facebook event is sent at all.
  struct Case {
    ThirdLoginType stored;
    const char* loginId;
    const char* sent;  // "" when none
  } cases[] = {{ThirdLoginType::Facebook, "fb-1", R"({"g_binding_result":0,"g_binding_position":3,"g_binding_retry":1})"},
               {ThirdLoginType::Facebook, "", R"({"g_binding_result":1,"g_binding_position":3,"g_binding_retry":1})"},
               {ThirdLoginType::AppleId, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    Orv::CallTrace::Clear();
    // The fields are written directly, so the callback event below is the only thing that can
    // cause a report.
    Fb().facebookVO.thirdLoginType = c.stored;
    Fb().facebookVO.facebookLoginID = c.loginId;
    FacebookModel::FacebookBindEventData_From = FacebookBindViewFrom::FBLoginView;
    FacebookModel::ClickRetryFBLogin = true;
    Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_FACEBOOK_LOGIN_CALLBACK, {});
    const auto sent = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_facebook,");
    if (*c.sent)
      EXPECT_EQ(sent, std::vector<std::string>{std::string("AnalyticInit.OnEvent(g_facebook,") + c.sent + ")"});
    else
      EXPECT_TRUE(sent.empty());
    // Checked for the AppleId row too: the position and the retry mark are reset even when nothing
    // was reported.
    EXPECT_EQ(FacebookModel::FacebookBindEventData_From, FacebookBindViewFrom::LoadingView) << "reset after every answer";
    EXPECT_FALSE(FacebookModel::ClickRetryFBLogin);
  }
}

TEST_F(AccountViewsTest, TheLogOutViewAsksToUnbindAndLetsTheQueueGoOn) {
  auto* v = OpenPop<FacebookLogoutViewLogic>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(TextOf(v->textContent), Ui("Facebook_Unbunding_Content"));
  EXPECT_EQ(TextOf(v->textConfirm), Ui("Facebook_Confirm_Button"));
  Step(8);
  v->OnClickLogout();
  StepSeconds(0.6f);
  EXPECT_EQ(Find<FacebookLogoutViewLogic>(), nullptr);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_facebook,"),
            std::vector<std::string>{R"(AnalyticInit.OnEvent(g_facebook,{"g_unbinding":1}))"});
  EXPECT_EQ(popCloseShows, 1);
}

// Walks through the returns that must not pay before the one that does: away without a click, back
// after 1 s, and a long absence whose click was already used up. Only a click followed by 3 s away
// closes the page and gives the chest.
TEST_F(AccountViewsTest, TheFanPageRewardsAReturnAfterTwoSecondsOnce) {
  auto open = [] {
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<FacebookFansViewLogic>(
        std::make_shared<FacebookFansViewData>(), Orv::ViewManager::ViewLayer::NORMAL, true);
    return go ? go->GetComponent<FacebookFansViewLogic>() : nullptr;
  };
  auto* v = open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->coinNum, 50) << "FacebookFansReward";
  EXPECT_EQ(TextOf(v->textCoin), "50");
  EXPECT_EQ(TextOf(v->textTitle), Ui("Facebook_Fans_Title"));
  ASSERT_FALSE(v->url.empty());
  StepSeconds(0.6f);
  // The clock moves while the application is paused, and a frame runs on each side so that the
  // view can notice both the pause and the return. For 5 seconds the clock gains 5000 ms.
  auto awayAndBack = [](int64_t seconds) {
    engine::Application::Get().Pause(true);
    Step(1);
    engine::Clock::AddMillis(seconds * 1000);
    engine::Application::Get().Pause(false);
    Step(1);
  };
  awayAndBack(5);
  EXPECT_EQ(Find<FacebookFansViewLogic>(), v) << "no click, no reward";
  v->OnClickPage();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.OpenURL(" + v->url + ")").size(), 1u);
  awayAndBack(1);
  EXPECT_EQ(Find<FacebookFansViewLogic>(), v) << "back within 2 s";
  EXPECT_EQ(v->clickFBBtnTime, 0) << "the timer is reset, the next return needs a new click";
  // Long enough to pay, but the short return before it has set the click time to 0, so the page
  // stays open.
  awayAndBack(5);
  EXPECT_EQ(Find<FacebookFansViewLogic>(), v);
  v->OnClickPage();
  awayAndBack(3);
  StepSeconds(0.6f);
  EXPECT_EQ(Find<FacebookFansViewLogic>(), nullptr);
  EXPECT_TRUE(Models().userDataModel->userDataVo.fbFansClaim);
  auto* chest = Find<TaskView_openbox_nodeLogic>();
  ASSERT_NE(chest, nullptr);
  // Asserted before the list is indexed below; it also proves that the visit gave a single reward
  // entry.
  ASSERT_EQ(chest->Data->RewardList.size(), 1u);
  EXPECT_EQ(chest->Data->RewardList[0]->id, 1001);
  EXPECT_EQ(chest->Data->RewardList[0]->num, 50);
  EXPECT_EQ(chest->Data->reportTag, InfoReportSource::FacebookFansView);
  EXPECT_EQ(popCloseShows, 0) << "the fan page does not move the home pop-up queue on";
}

// In a window the press that brings the game back from the browser is also a press on the view: the
// visit is paid whether that press lands on the close button or on the page button, once.
TEST_F(AccountViewsTest, TheFanPagePaysWhenThePressThatComesBackIsOnItsButtons) {
  struct Case {
    const char* name;
    // A pointer to the handler lets both buttons go through the same steps; it is called on the
    // open view as (v->*c.press)().
    void (FacebookFansViewLogic::*press)();
  };
  for (const Case& c : {Case{"close", &FacebookFansViewLogic::OnClickClose},
                        Case{"page", &FacebookFansViewLogic::OnClickPage}}) {
    SCOPED_TRACE(c.name);
    // The first round leaves the claim set, so it is cleared for the second round to be paid as
    // well.
    Models().userDataModel->userDataVo.fbFansClaim = false;
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<FacebookFansViewLogic>(
        std::make_shared<FacebookFansViewData>(), Orv::ViewManager::ViewLayer::NORMAL, true);
    auto* v = go ? go->GetComponent<FacebookFansViewLogic>() : nullptr;
    ASSERT_NE(v, nullptr);
    StepSeconds(0.6f);
    v->OnClickPage();
    engine::Application::Get().Pause(true);
    Step(1);
    engine::Clock::AddMillis(5000);
    // No frame is run after the resume, unlike in the test above, so the button handler meets the
    // return before the view's own update has dealt with it.
    engine::Application::Get().Pause(false);
    (v->*c.press)();  // the same press, before the view's next frame
    StepSeconds(0.6f);
    EXPECT_EQ(Find<FacebookFansViewLogic>(), nullptr);
    EXPECT_TRUE(Models().userDataModel->userDataVo.fbFansClaim);
    auto* chest = Find<TaskView_openbox_nodeLogic>();
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->Data->RewardList.size(), 1u);
    EXPECT_EQ(chest->Data->RewardList[0]->num, 50);
    // The found chest is closed first, so a second one opened by a double payment would be found
    // by the next lookup.
    chest->CloseView();
    Step(2);
    EXPECT_EQ(Find<TaskView_openbox_nodeLogic>(), nullptr) << "one chest";
  }
}

TEST_F(AccountViewsTest, TheNetworkNoticeOpensOnItsLayoutAndKeepsItsData) {
  auto* plain = OpenPop<NetworkInfoViewLogic>();
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(plain->data, nullptr) << "no data given: an empty one";
  EXPECT_NE(plain->GrayBg.Get(), nullptr);
  EXPECT_NE(plain->ContentBg.Get(), nullptr);
  EXPECT_NE(plain->CancelBtn.Get(), nullptr);
  EXPECT_NE(plain->ConfirmBtn.Get(), nullptr);
  plain->CloseView();
  auto given = std::make_shared<NetworkInfoViewData>();
  auto* kept = OpenPop<NetworkInfoViewLogic>(given);
  ASSERT_NE(kept, nullptr);
  // Compares the pointers: the view has to hold the very object it was given, not one with equal
  // content.
  EXPECT_EQ(kept->data, given);
}

TEST_F(AccountViewsTest, TheWaitViewClosesOnTheEventOfItsTypeOrAfterItsTime) {
  using Type = NetLoadingType;
  struct Case {
    Type type;
    bool withPayload;
    const char* payload;
    bool closes;
  };
  // Type None closes on the event with or without a payload. The other types close only on their
  // own name: an FBBind view ignores "FBUnbind" and an event without payload, so the end of one
  // request cannot close the wait of another.
  const Case cases[] = {
      {Type::None, false, "", true},           {Type::None, true, "FBUnbind", true},
      {Type::FBBind, false, "", false},        {Type::FBBind, true, "FBUnbind", false},
      {Type::FBBind, true, "FBBind", true},    {Type::FBUnbind, true, "FBUnbind", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(NetLoadingViewLogic::TypeName(c.type)) + " / " + c.payload);
    auto* view = Open<NetLoadingViewLogic>(std::make_shared<NetLoadingViewData>(15.0f, c.type),
                                           Orv::ViewManager::ViewLayer::MESSAGE);
    ASSERT_NE(view, nullptr);
    auto& bus = Orv::EventManager::Instance();
    if (c.withPayload)
      bus.DispatchEvent(UserEventType::CLOSE_NET_LOADING_VIEW, std::string(c.payload));
    else
      bus.DispatchEvent(UserEventType::CLOSE_NET_LOADING_VIEW);
    Step(1);
    // Compares two booleans, so one line covers both a view that should be gone and one that
    // should still be open.
    EXPECT_EQ(Find<NetLoadingViewLogic>() == nullptr, c.closes);
    if (!c.closes) {
      // Not its event: it still closes itself after its wait time.
      StepSeconds(15.2f);
      EXPECT_EQ(Find<NetLoadingViewLogic>(), nullptr);
    }
  }
  // Without data: 30 seconds, and a purchase answer closes it too.
  ASSERT_NE(Open<NetLoadingViewLogic>(nullptr, Orv::ViewManager::ViewLayer::MESSAGE), nullptr);
  // Checks the default from both sides: at 29.5 s the view is still open, and 0.7 s more makes
  // 30.2 s, just past the limit.
  StepSeconds(29.5f);
  EXPECT_NE(Find<NetLoadingViewLogic>(), nullptr);
  StepSeconds(0.7f);
  EXPECT_EQ(Find<NetLoadingViewLogic>(), nullptr);
  ASSERT_NE(Open<NetLoadingViewLogic>(nullptr, Orv::ViewManager::ViewLayer::MESSAGE), nullptr);
  // Sent to a newly opened view and checked after one frame, far from the 30 seconds, so only the
  // purchase event can have closed it.
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_PURCHASE_COMPLETE);
  Step(1);
  EXPECT_EQ(Find<NetLoadingViewLogic>(), nullptr);
}

}  // namespace
}  // namespace yelvo::test
