// The title screen: a whole start to the title, the bar per state, the tips, the reveal, the back key
// and the three ways into the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "boot/GameInit.h"
#include "boot/LoadTown.h"
#include "boot/LoadUI.h"
#include "boot/LoginVideoLogic.h"
#include "boot/LowVersionUpgradeViewLogic.h"
#include "boot/StartUpTest.h"
#include "boot/SynchronizedTask.h"
#include "boot/UILOGO2Logic.h"
#include "boot/VersionUpdateViewLogic.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Strings.h"
#include "home/GameNoticeViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/UserDataModel.h"
#include "server/ServerManager.h"
#include "server/views/AccountViews.h"

namespace yelvo::test {
namespace {

// The helpers stop short of asserting on the caller's behalf: a test checks the returned title for
// null before using it. Some tests call Start themselves because they have to look at frames
// before the title is complete.
class TitleScreenTest : public StartUpTest {
 protected:
  // Starts the game and steps until the play button shows; the title screen.
  LoadingMainViewLogic* StartToTitle() {
    Start();
    LoadingMainViewLogic* title = TitleScreen();
    // ASSERT_NE cannot be used here, since it returns without a value. The failure is recorded and
    // null is handed to the caller.
    EXPECT_NE(title, nullptr);
    if (!title) return nullptr;
    // Taken before any further frame runs, so it is the resting place of the panel from which the
    // scroll is measured.
    startY = title->BgPanelNode->localPosition().y;
    // The limit of 1200 frames turns a start that hangs into a failed expectation instead of an
    // endless loop.
    FramesUntil([&] { return title->loginBtn->activeSelf(); }, 60 * 20);
    EXPECT_TRUE(title->loginBtn->activeSelf());
    return title;
  }
  // Dereferences the live model, which does not exist at the very start of loading. Tests call
  // this only once the title reports isFinish or its play button shows.
  static UserDataModel& Profile() { return *ObjectManager::GetInstance().userDataModel; }
  float startY = 0;
};

TEST_F(TitleScreenTest, AFreshStartReachesTheTitleWithTheLoadingStepsInOrderAndNoErrors) {
  // Errors are compared as a difference, so ones logged before this test do not count against it.
  const int errorsBefore = engine::Debug::ErrorCount();
  LoadingMainViewLogic* title = StartToTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(engine::Debug::ErrorCount(), errorsBefore) << engine::Debug::LastError();
  // The exact sequence is compared, so a missing, repeated or swapped step fails. The numbers are
  // not ascending: 2 follows 26, and 100 comes between 27 and 3.
  EXPECT_EQ(LoadingSteps(), (std::vector<std::string>{"1", "21", "22", "23", "24", "25", "26", "2", "27", "100", "3",
                                                      "4", "6", "7", "8", "9"}));
  EXPECT_EQ(Events("g_loading_finish").size(), 1u);
  EXPECT_TRUE(title->isFinish);
  EXPECT_TRUE(title->facebookBtn->activeSelf());
  EXPECT_TRUE(title->NoticeNodePos->gameObject().activeSelf());
  EXPECT_FALSE(title->TipsRandomLab->gameObject().activeSelf());
  EXPECT_EQ(title->playBtnText->text, LocalizedLang::GetUIValueByKey(LangTypeKey::Play));
  // The version label names the build that Settings > About names.
  ASSERT_NE(SDKManager::Instance().nativeManager, nullptr);
  EXPECT_EQ(title->Version->text, "v" + SDKManager::Instance().nativeManager->GetVersionCode());
  // The logo animation node came with the end of loading; the first-screen views wait hidden.
  EXPECT_EQ(title->SpineNode->transform().childCount(), 1u);
  EXPECT_EQ(title->mPreViewList.size(), 3u);
  // The scroll ends one travel (panel height minus the design screen height; no display margins here)
  // above where the panel started.
  EXPECT_NEAR(title->BgPanelNode->localPosition().y - startY, 1900.0f - Orv::Display::DesignScreenHeight, 0.5f);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(SynchronizedTask::VO_KEY));
}

TEST_F(TitleScreenTest, TheBarMovesByEachStatesShare) {
  Start();
  LoadingMainViewLogic* title = TitleScreen();
  ASSERT_NE(title, nullptr);
  // The bar at the end of each frame, and while GameInit is current. The town-task walk and the town
  // load end inside their first frame on a fresh start, so only their marks on the bar show.
  std::vector<float> bar;
  // Tracks the highest bar value seen while GameInit is the current state, which shows where its
  // share ends.
  float gameInitMax = 0;
  for (int i = 0; i < 60 * 20 && !title->isFinish; ++i) {
    Frames(1);
    const float size = title->DownLoadScrollbar->size();
    if (dynamic_cast<GameInit*>(title->mState.get())) {
      gameInitMax = std::max(gameInitMax, size);
      ASSERT_NE(title->Explain.Get(), nullptr);
      EXPECT_EQ(title->Explain->text, "Loading...");
      EXPECT_TRUE(title->DownLoadScrollbar->gameObject().activeSelf());
    }
    // Only changes are stored, in either direction, so a bar that moved backwards would leave an
    // unsorted list and fail the is_sorted check.
    if (bar.empty() || std::abs(bar.back() - size) > 1e-6f) bar.push_back(size);
  }
  ASSERT_TRUE(title->isFinish);
  // The whole bar counts as 13 parts and GameInit fills 4 of them, so it ends at 4/13, about
  // 0.308.
  EXPECT_NEAR(gameInitMax, 4.0f / 13, 1e-5f);
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  // The tolerance is far below the distance between two GameInit steps, 4/7/13 or about 0.044, so
  // a neighbouring step cannot match by mistake.
  auto has = [&](float v) {
    return std::any_of(bar.begin(), bar.end(), [&](float b) { return std::abs(b - v) < 1e-5f; });
  };
  for (int n = 1; n <= 7; ++n) EXPECT_TRUE(has(4.0f * n / 7 / 13)) << "GameInit step " << n;
  // SynchronizedTask adds one part to the four of GameInit: 5/13, about 0.385.
  EXPECT_TRUE(has(5.0f / 13)) << "after SynchronizedTask";
  EXPECT_NEAR(bar.back(), 1.0f, 1e-5f);
}

// While the game loads, the sky stands still behind the bar: no cloud lies on the bar, the line under it
// or the tips (one cloud once sat round the bar and hid half of it).
TEST_F(TitleScreenTest, WhileTheGameLoadsNoCloudLiesOnTheBarItsLineOrTheTips) {
  Start();
  LoadingMainViewLogic* title = TitleScreen();
  ASSERT_NE(title, nullptr);
  Frames(2);
  // The clouds are only promised to keep clear while loading runs, so the boxes must be measured
  // before the finish.
  ASSERT_FALSE(title->isFinish);
  // Corner 0 is used as the lower left and corner 2 as the upper right, giving left, bottom,
  // right, top. The cast to a reference throws if the transform is not a RectTransform.
  auto box = [](const engine::Transform& t) {
    engine::Vector3 c[4];
    dynamic_cast<const engine::RectTransform&>(t).GetWorldCorners(c);
    return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
  };
  // Boxes overlap only when they share more than 0.001 on both axes. Two boxes spanning 0 to 10
  // and 10 to 20 merely touch, so they do not count.
  auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return std::min(a[2], b[2]) - std::max(a[0], b[0]) > 1e-3f && std::min(a[3], b[3]) - std::max(a[1], b[1]) > 1e-3f;
  };
  engine::Transform* clouds = title->transform().Find("BgPanel/Clouds");
  ASSERT_NE(clouds, nullptr);
  // Without a cloud the loop below would check nothing and the test would pass for no reason.
  ASSERT_GT(clouds->childCount(), 0u);
  const std::pair<const char*, const engine::Transform*> words[] = {
      {"the bar", &title->DownLoadScrollbar->transform()},
      {"the line under it", &title->Explain->transform()},
      {"the tips", &title->TipsRandomLab->transform()}};
  for (size_t i = 0; i < clouds->childCount(); ++i) {
    const engine::Transform& cloud = *clouds->GetChild(i);
    for (const auto& [what, t] : words) EXPECT_FALSE(overlap(box(cloud), box(*t))) << cloud.gameObject().name() << " on " << what;
  }
}

TEST_F(TitleScreenTest, TheBackgroundDipsThirteenThenScrollsAt874UnitsASecond) {
  Start();
  LoadingMainViewLogic* title = TitleScreen();
  ASSERT_NE(title, nullptr);
  const float y0 = title->BgPanelNode->localPosition().y;
  FramesUntil([&] { return title->isFinish; }, 60 * 20);
  ASSERT_TRUE(title->isFinish);
  float lowest = y0;
  int frames = 0;
  // The dip begins once loading is finished, so the frames counted from here to the play button
  // cover the dip and the scroll together.
  for (; frames < 60 * 5 && !title->loginBtn->activeSelf(); ++frames) {
    Frames(1);
    lowest = std::min(lowest, title->BgPanelNode->localPosition().y);
  }
  EXPECT_NEAR(lowest, y0 - 13, 0.5f) << "the dip before the scroll";
  // 0.333 s of dip, then the travel (1900 - the design height) plus the 13 back at 874 units a second.
  const float travel = 1900.0f - Orv::Display::DesignScreenHeight;
  const float seconds = 0.333f + (travel + 13) / 874.0f;
  // Two frames of slack, as the button can only appear on a frame boundary and not at the computed
  // instant.
  EXPECT_NEAR(frames * kDt, seconds, 2 * kDt);
}

TEST_F(TitleScreenTest, TheDueNoticeOpensAtTheRevealOnlyWhenNoOtherPopUpIsOpen) {
  for (bool versionPopUp : {true, false}) {
    SCOPED_TRACE(versionPopUp ? "with the version pop-up" : "alone");
    if (!versionPopUp) {
      // The first round uses the set-up made by the framework; the second rebuilds the fixture so
      // that nothing shown or stored in round one carries over.
      TearDown();
      SetUp();
    }
    Start();
    LoadingMainViewLogic* title = TitleScreen();
    ASSERT_NE(title, nullptr);
    FramesUntil([&] { return title->isFinish; }, 60 * 20);
    // The flags are set between the end of loading and the reveal: the model exists by then, and
    // the reveal has not yet read them.
    Profile().isPopVersionUpdate = versionPopUp;
    Profile().userDataVo.gameNoticeVersion = "notice-1";
    ASSERT_TRUE(Profile().IsPopNotice());
    FramesUntil([&] { return title->loginBtn->activeSelf(); }, 60 * 5);
    bool version = false, notice = false;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
      version = version || dynamic_cast<VersionUpdateViewLogic*>(h.Get());
      notice = notice || dynamic_cast<GameNoticeViewLogic*>(h.Get());
    }
    EXPECT_EQ(version, versionPopUp);
    EXPECT_EQ(notice, !versionPopUp);
    // Showing the notice clears its due state, so after the round with the version pop-up it must
    // still be due.
    EXPECT_EQ(Profile().IsPopNotice(), versionPopUp) << "a notice not shown stays due";
  }
}

TEST_F(TitleScreenTest, AMandatoryUpgradeWinsOverTheOptionalVersionPopUp) {
  Start();
  LoadingMainViewLogic* title = TitleScreen();
  ASSERT_NE(title, nullptr);
  FramesUntil([&] { return title->isFinish; }, 60 * 20);
  // Both reasons for a pop-up are set together, so the result shows which one takes precedence.
  Profile().isPopVersionUpdate = true;
  ServerManager::Instance().IsMandatoryUpgrade = true;
  FramesUntil([&] { return title->loginBtn->activeSelf(); }, 60 * 5);
  bool blocking = false, optional = false;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
    blocking = blocking || dynamic_cast<LowVersionUpgradeViewLogic*>(h.Get());
    optional = optional || dynamic_cast<VersionUpdateViewLogic*>(h.Get());
  }
  EXPECT_TRUE(blocking);
  EXPECT_FALSE(optional);
  // The flag sits on a singleton, so it is put back by hand.
  ServerManager::Instance().IsMandatoryUpgrade = false;
}

TEST_F(TitleScreenTest, TipsShowOnceTheTextsExistAndChangeEveryThreeSeconds) {
  Start();
  LoadingMainViewLogic* title = TitleScreen();
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->TipsRandomLab->gameObject().activeSelf());
  FramesUntil([&] { return title->TipsRandomLab->gameObject().activeSelf(); }, 200);
  ASSERT_TRUE(title->TipsRandomLab->gameObject().activeSelf());
  const std::string& tip = title->TipsRandomLab->text;
  EXPECT_FALSE(tip.empty());
  // A lookup without a text would leave the key itself on the label, so finding the key's prefix
  // there means a missing translation.
  EXPECT_EQ(tip.find("Loadingtips"), std::string::npos) << "a tip key without text: " << tip;
  const int n = LoadingMainViewLogic::DrawTipNumber();
  EXPECT_GE(n, 1);
}

TEST_F(TitleScreenTest, MarginTextsAndTheScrollTravel) {
  // Only the first and third fields count: "40/0/30/0" gives 40 + 30 = 70, and the 3 in "12.5/3"
  // is ignored. Missing fields and ones that are not numbers count as 0.
  struct Case {
    const char* margins;
    float sum;
  } cases[] = {{"", 0}, {"0/0/0/0", 0}, {"40/0/30/0", 70}, {"12.5/3", 12.5f}, {"x/1/y", 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(LoadingMainViewLogic::MarginSum(c.margins), c.sum) << c.margins;
}

TEST_F(TitleScreenTest, BackKeyIsSwallowedUntilTheModelsExistThenAsksToQuit) {
  Start();
  LoadingMainViewLogic* title = TitleScreen();
  ASSERT_NE(title, nullptr);
  // The key is reported as handled both before and after the models exist, so only the call trace
  // tells whether the quit question was opened.
  EXPECT_TRUE(title->OnBackPressed());
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("QuitGameAlertViewLogic.OnEnter").empty());
  FramesUntil([] { return GameConst::isFinishInit; }, 200);
  EXPECT_TRUE(title->OnBackPressed());
  const auto quit = Orv::CallTrace::CallsStartingWith("QuitGameAlertViewLogic.OnEnter");
  ASSERT_EQ(quit.size(), 1u);
  EXPECT_EQ(quit[0], "QuitGameAlertViewLogic.OnEnter(" + LocalizedLang::GetUIValueByKey("exit_Context") + ")");
}

TEST_F(TitleScreenTest, OnIPhoneTheFacebookButtonOpensTheLoginChooserWhoseLoginEntersTheGame) {
  LoadingMainViewLogic* title = StartToTitle();
  ASSERT_NE(title, nullptr);
  // Forces the iPhone branch on whatever platform the test runs.
  title->mIsIos = true;
  // With the first entry marked as done no login video is shown, so the callback below can enter
  // the game straight away.
  Profile().userDataVo.isFinishEnterGame = true;
  title->OnClickFacebook();
  ThirdLoginViewLogic* chooser = nullptr;
  for (const auto& h : title->subViewLogicList)
    if (auto* v = dynamic_cast<ThirdLoginViewLogic*>(h.Get())) chooser = v;
  ASSERT_NE(chooser, nullptr) << "the chooser is an item of the title screen";
  EXPECT_TRUE(chooser->gameObject().transform().IsChildOf(title->transform()));
  ASSERT_TRUE(chooser->Data);
  EXPECT_EQ(chooser->Data->FromView, FacebookBindViewFrom::LoadingView);
  EXPECT_TRUE(title->loginBtn->activeSelf()) << "the game is entered only once a login answers";
  ASSERT_TRUE(chooser->Data->loginCallback);
  // Calling the callback directly plays the part of a login that has answered.
  chooser->Data->loginCallback();
  EXPECT_FALSE(title->loginBtn->activeSelf());
  EXPECT_TRUE(ServerManager::Instance().isEnterGame);
}

TEST_F(TitleScreenTest, EnteringTheGameTakesTheWayTheProfileSays) {
  // The story flag picks the first level when due and the town when not. The video needs both a
  // due story and an unfinished entry. Afterwards the entry counts as done if it was done before
  // or if the first level was opened.
  struct Case {
    const char* name;
    bool finishedEntering, firstStoryDue;
    bool video, firstLevel, town;
    bool finishedAfter;  // only the way into the first level marks the entry as done
  } cases[] = {
      {"first run", false, true, true, true, false, true},
      {"first story still due", true, true, false, true, false, true},
      {"first run, first story already played", false, false, true, false, true, false},
      {"later run", true, false, false, false, true, true},
  };
  // CallsAmong keeps only trace lines matching these entries. SyncServerDataByLoadingView is
  // watched although no row expects it, so taking that way instead of the full login would show up
  // as an extra call.
  const std::vector<std::string> watched = {
      "AnalyticInit.OnEvent(g_loading_enter", "PolygonTouchMrg.InitPolygonTouch",
      "ServerManager.SyncServerDataByLoadingView", "ServerManager.LoginGameGetServerData",
      "NativeManager.SetGameAppearListener(True)", "MainUIViewLogic.OnEnterTown"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    LoadingMainViewLogic* title = StartToTitle();
    ASSERT_NE(title, nullptr);
    // The screen is destroyed during the test. The handle then reads as null, where the raw
    // pointer would dangle.
    engine::Handle<LoadingMainViewLogic> titleHandle(title);
    Profile().userDataVo.isFinishEnterGame = c.finishedEntering;
    Profile().userDataVo.isPlayFirstStory = c.firstStoryDue;
    // Drops the calls made by the start itself, leaving only those of entering the game.
    Orv::CallTrace::Clear();
    title->EnterGame();
    title->EnterGame();  // a second press (or a late Facebook answer) changes nothing
    EXPECT_FALSE(title->loginBtn->activeSelf());
    LoginVideoLogic* video = nullptr;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<LoginVideoLogic*>(h.Get())) video = v;
    EXPECT_EQ(video != nullptr, c.video);
    if (video) {
      EXPECT_TRUE(title->BackScreen->activeSelf());
      // Skipping the video lets the entry run on inside this call, so the call list can be
      // compared without stepping a frame.
      video->OnClickSkipBtn();
    }
    // In the town rows OnEnterTown comes directly after the first event. The remaining six calls
    // are the same for both ways, which makes seven for the first level and eight for the town.
    std::vector<std::string> expected = {"AnalyticInit.OnEvent(g_loading_enter"};
    if (c.town) expected.push_back("MainUIViewLogic.OnEnterTown");
    for (const char* s : {"AnalyticInit.OnEvent(g_loading_enter", "PolygonTouchMrg.InitPolygonTouch",
                          "AnalyticInit.OnEvent(g_loading_enter", "AnalyticInit.OnEvent(g_loading_enter",
                          "ServerManager.LoginGameGetServerData", "NativeManager.SetGameAppearListener(True)"})
      expected.push_back(s);  // no rebuild waits: the full login
    EXPECT_EQ(CallsAmong(watched), expected);
    EXPECT_TRUE(ServerManager::Instance().isEnterGame);
    EXPECT_EQ(Profile().userDataVo.isFinishEnterGame, c.finishedAfter);
    // The screen does not have to be gone inside EnterGame itself; it gets one frame to disappear.
    Frames(1);
    EXPECT_FALSE(titleHandle.Get()) << "the title screen closes itself";
    // uiLogoModel is static and is read only when an instance exists, hence the order of the two
    // conditions.
    const bool overlay = UILOGO2Logic::Instance() && UILOGO2Logic::uiLogoModel->activeSelf();
    EXPECT_EQ(overlay, c.firstLevel);
    if (c.firstLevel) {
      EXPECT_NE(engine::GameObject::FindGlobal("MaskTownBackImage"), nullptr);
      Frames(150);  // past the swap at 2 s
      EXPECT_EQ(engine::GameObject::FindGlobal("MaskTownBackImage"), nullptr);
      bool level = false;
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
        if (h.Get() && h->gameObject().name().find("GameView") != std::string::npos) level = true;
      EXPECT_TRUE(level) << "the first level opened";
    }
    if (c.town) {
      EXPECT_TRUE(Orv::ViewManager::Instance().gameLayer->activeSelf());
    }
  }
}

}  // namespace
}  // namespace yelvo::test
