// The scene entry: the start-up sequence per build mode and type, the per-frame tick, the back key,
// the one-second clock tick and the background hook.
#include <gtest/gtest.h>

#include <cstdlib>

#include "boot/LoadingSubViewLogic.h"
#include "boot/StartUpTest.h"
#include "characters/AnimalMrg.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "core/Display.h"
#include "debug/options/DebugConsole.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/app/Settings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "platform/PushNoticeManager.h"
#include "platform/SDKManager.h"
#include "server/ServerManager.h"
#include "town/PolygonTouchMrg.h"
#include "town/TownMapCtrl.h"
#include "support/UiCanvas.h"
#include "ui/AniButton.h"

namespace yelvo::test {
namespace {

// Builds the package configuration text. The mode comes first in the arguments but second in the
// text: Pack("debug", "SUB") gives PackType SUB and PackMode debug. Both are inserted unescaped,
// so they must not contain quotes.
std::string Pack(const char* mode, const char* type) {
  return std::string(R"({"PackType": ")") + type + R"(", "PackMode": ")" + mode +
         R"(", "ResMode": "full", "Language": "en"})";
}

class SceneEntryTest : public StartUpTest {
 protected:
  // Removes the variable so that a value set in the shell running the tests cannot reach the
  // start-up.
  void SetUp() override {
    StartUpTest::SetUp();
    ::unsetenv("YELVO_LOG");
  }
};

TEST_F(SceneEntryTest, StartUpRunsInOrderForEachBuildModeAndType) {
  // The spellings vary in case on purpose, as the modes and types must be recognised in any of
  // them. Prepare lies between the other two modes: it has the console and the log output, but not
  // the SDK's debug flag.
  struct Case {
    const char* mode;
    const char* type;
    bool console, sdkDebug, logOutput;
  } cases[] = {
      {"release", "main", false, false, false}, {"Prepare", "main", true, false, true},
      {"DEBUG", "main", true, true, true},      {"release", "sub", false, false, false},
      {"debug", "SUB", true, true, true},
  };
  // CallsAmong compares these as prefixes and returns the prefix, not the full call, so differing
  // arguments do not matter. Calls outside this list are ignored.
  const std::vector<std::string> watched = {
      "CrossTools.InitLetterNumberTap", "SDKManager.CreateSDKMessenger", "SDKManager.InitSDK",
      "VigiloManager.VigiloInit", "ServerManager.LoginGameGetUserID", "PayManager.SetPayListener",
      "ProductModel.InitModel", "CrashReporter.InitCrashReport", "AnalyticInit.OnEvent(g_loading_int",
      "AnalyticInit.OnEvent(g_opengame"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + "/" + c.type);
    // The test framework has already set up the first case and will tear down the last one. Only
    // the cases in between need a fresh fixture made by hand.
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    // Has to follow SetUp, because TearDown unmounts the bundle, and to precede Start, which reads
    // the configuration.
    UsePackConfig(Pack(c.mode, c.type));
    YelvoMariskMain* entry = Start();
    ASSERT_NE(entry, nullptr);
    const bool sub = std::string(c.type) == "sub" || std::string(c.type) == "SUB";
    EXPECT_EQ(GameConst::GAME_TYPE, sub ? GameConstType::SUB : GameConstType::MAIN);
    EXPECT_EQ(DebugConsole::IsInitialized(), c.console);
    EXPECT_EQ(SDKManager::Instance().isDebug, c.sdkDebug);
    EXPECT_EQ(YelvoMariskMain::EngineLogOutput(), c.logOutput);

    std::vector<std::string> expected = {"CrossTools.InitLetterNumberTap"};
    // The loading steps are spread through the sequence: step 1 comes after the pay listener,
    // steps 2 to 5 after the crash reporter, and step 6 after the opening event added below.
    for (const char* s : {"SDKManager.CreateSDKMessenger", "SDKManager.InitSDK", "VigiloManager.VigiloInit",
                          "ServerManager.LoginGameGetUserID", "PayManager.SetPayListener",
                          "AnalyticInit.OnEvent(g_loading_int", "ProductModel.InitModel",
                          "CrashReporter.InitCrashReport", "AnalyticInit.OnEvent(g_loading_int",
                          "AnalyticInit.OnEvent(g_loading_int", "AnalyticInit.OnEvent(g_loading_int",
                          "AnalyticInit.OnEvent(g_loading_int"})
      expected.push_back(s);
    // The loading view reports the app opening as it builds its queue (step 28).
    expected.push_back("AnalyticInit.OnEvent(g_opengame");
    expected.push_back("AnalyticInit.OnEvent(g_loading_int");
    EXPECT_EQ(CallsAmong(watched), expected);
    const auto steps = Events("g_loading_int");
    // Stops the test here on a wrong count, since the loop below indexes six entries. Index 0 must
    // hold step 1.
    ASSERT_EQ(steps.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(steps[i], "{\"g_enter_step\":" + std::to_string(i + 1) + "}");

    // The loading view of the build type is the first and only view the start-up opens.
    const auto& views = Orv::ViewManager::Instance().GetViewLogicList();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(TitleScreen() != nullptr, !sub);
    EXPECT_EQ(dynamic_cast<LoadingSubViewLogic*>(views[0].Get()) != nullptr, sub);
    EXPECT_EQ(Orv::AniButton::DefaultSound, "sound_button_click");
    EXPECT_TRUE(Orv::AniButton::DefaultMaterial);
    EXPECT_EQ(engine::Device::targetFrameRate(), 60);
    EXPECT_TRUE(SDKManager::Instance().sdkMessenger.Get());
    EXPECT_EQ(SDKManager::Instance().nativeManager->config.supportMail, engine::Settings::GetString("support_mail"));
    EXPECT_EQ(PolygonTouchMrg::Instance().gameLayer.Get(), entry->gameLayer.Get());
    EXPECT_EQ(Orv::ViewManager::Instance().gameLayer.Get(), entry->gameLayer.Get());
  }
}

TEST_F(SceneEntryTest, BrokenPackageConfigStartsAsAReleaseMainBuildWithAnError) {
  // The text names debug mode before it breaks off. The result must still be release, so nothing
  // is taken from a configuration that fails to parse.
  UsePackConfig("{\"PackMode\": \"debug\", broken");
  ExpectErrors errors;
  Start();
  EXPECT_GE(errors.Count(), 1);
  EXPECT_EQ(GameConst::GAME_MODE, GameConstMode::RELEASE);
  EXPECT_EQ(GameConst::GAME_TYPE, GameConstType::MAIN);
  EXPECT_EQ(GameConst::RES_TYPE, ResConstType::BASE);
  EXPECT_NE(TitleScreen(), nullptr);
}

TEST_F(SceneEntryTest, TickAdvancesTheSharedServicesInOrderThenTheBackKey) {
  Start();
  GameConst::isFinishInit = true;  // the title screen answers the back key with the quit pop-up
  ServerManager::Instance().InitModelOver();
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Forever([](float) { Orv::CallTrace::Record("timer"); }, "test.timer"), 0, 1, -1);
  Frames(1);  // the timer's first frame only clears its mark
  // Counters and trace are emptied after the warm-up frame, so that what is recorded next belongs
  // to a single frame. Each name is then expected exactly once, with the timers first and the back
  // key last.
  PolygonTouchMrg::Instance().updates = 0;
  TownMapCtrl::Instance().updates = 0;
  AnimalMrg::Instance().updates = 0;
  ServerManager::Instance().workingUpdates = 0;
  Orv::CallTrace::Clear();
  engine::Input::QueueBackKey();
  Frames(1);
  EXPECT_EQ(CallsAmong({"timer", "PolygonTouchMrg.Update", "ServerManager.Update", "TownMapCtrl.Update",
                        "AnimalMrg.Update", "QuitGameAlertViewLogic.OnEnter"}),
            (std::vector<std::string>{"timer", "PolygonTouchMrg.Update", "ServerManager.Update", "TownMapCtrl.Update",
                                      "AnimalMrg.Update", "QuitGameAlertViewLogic.OnEnter"}));
  EXPECT_FLOAT_EQ(AnimalMrg::Instance().lastDeltaTime, kDt);
}

TEST_F(SceneEntryTest, BackKeyReachesTheViewsOnlyOnAndroidWithoutTheTouchMask) {
  // Each of the last three cases differs from the first in one condition: models not ready, mask
  // up, or another platform. A pop-up in any of them points to the check that let the key through.
  struct Case {
    const char* name;
    engine::RuntimePlatform platform;
    bool mask, modelsReady, quitPopup;
  } cases[] = {
      {"android, models ready", engine::RuntimePlatform::Android, false, true, true},
      {"android, before the models", engine::RuntimePlatform::Android, false, false, false},
      {"android, touch mask up", engine::RuntimePlatform::Android, true, true, false},
      {"desktop", engine::RuntimePlatform::LinuxPlayer, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    Start();
    // Platform, flag and mask are set after the start-up and before the key is queued, so they
    // hold for the one frame that handles it.
    engine::Device::SetPlatform(c.platform);
    GameConst::isFinishInit = c.modelsReady;
    Orv::ViewManager::Instance().SetTouchMaskVisible(c.mask);
    Orv::CallTrace::Clear();
    engine::Input::QueueBackKey();
    Frames(1);
    EXPECT_EQ(!Orv::CallTrace::CallsStartingWith("QuitGameAlertViewLogic.OnEnter").empty(), c.quitPopup);
  }
}

TEST_F(SceneEntryTest, ClockTickRaisesUpdateTimerEverySecondFromTheFirstFrames) {
  int ticks = 0;
  // Registered before Start so that a tick raised in the very first frame would be counted too.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::UPDATE_TIMER,
      Orv::EventListener::Forever([&](int, const engine::EventData& d) {
        ++ticks;
        EXPECT_TRUE(d.IsNone());
      }, "test.ticks"));
  Start();
  // The limit of 120 frames is two seconds, so a clock that never ticks fails the test instead of
  // hanging it.
  FramesUntil([&] { return ticks == 1; }, 120);
  EXPECT_EQ(ticks, 1);
  EXPECT_LT(engine::Time::time(), 1.1f);
  Frames(3 * 60);
  // Three more seconds bring the count to 4, or to 3 when the last tick falls just past the final
  // frame.
  EXPECT_GE(ticks, 3);
  EXPECT_LE(ticks, 4);
}

TEST_F(SceneEntryTest, BackgroundHookSchedulesNoticesOnlyOnceTheyAreInitialised) {
  YelvoMariskMain* entry = Start();
  // Calls the hook directly while the notices are not initialised. Below, the same pair goes
  // through the application, which shows that it forwards the pause to the scene entry.
  entry->OnApplicationPause(true);
  entry->OnApplicationPause(false);
  EXPECT_EQ(PushNoticeManager::Instance().scheduledBatches, 0);
  PushNoticeManager::Instance().Init();
  Orv::CallTrace::Clear();
  engine::Application::Get().Pause(true);
  engine::Application::Get().Pause(false);
  // One batch for a pause and a resume: going to the background schedules, coming back only
  // closes.
  EXPECT_EQ(PushNoticeManager::Instance().scheduledBatches, 1);
  EXPECT_EQ(CallsAmong({"PushNoticeManager.OpenPushNotice", "PushNoticeManager.ClosePushNotice"}),
            (std::vector<std::string>{"PushNoticeManager.OpenPushNotice", "PushNoticeManager.ClosePushNotice"}));
}

TEST_F(SceneEntryTest, BootSceneReplacesItselfByTheMainScene) {
  // Loads the boot scene directly because Start would go straight to the main scene. The boot
  // object exists as soon as the call returns, and the swap happens in the next frame.
  engine::SceneManager::LoadScene("EnterScene");
  EXPECT_NE(engine::GameObject::FindGlobal("EnterScene"), nullptr);
  Frames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), YelvoMariskMain::kSceneName);
  EXPECT_EQ(engine::GameObject::FindGlobal("EnterScene"), nullptr);
  EXPECT_NE(dynamic_cast<YelvoMariskMain*>(engine::Application::Get().sceneEntry()), nullptr);
}

// The main canvas is the design-space screen the screen fitting works out: the whole design width on a
// phone taller than the design (nothing of a 640-wide layout falls off its sides), the whole design
// height on a wider one, and the design itself on a window of its shape. The tests' own UI space scales
// as the scene's canvas does.
TEST_F(SceneEntryTest, TheMainCanvasIsTheDesignScreenOnEveryScreenShape) {
  struct Shape {
    int width, height;
  };
  // For 1080 x 2340 the width decides: 1080 / 640 = 1.6875, which makes the canvas 640 wide and
  // about 1386 high. For 1920 x 1080 the height decides: 1080 / 1136 is about 0.951, which gives
  // about 2019 by 1136.
  for (const Shape s : {Shape{640, 1136}, Shape{507, 900}, Shape{1080, 1920}, Shape{1080, 2340}, Shape{1080, 2400},
                        Shape{1536, 2048}, Shape{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    RestartEngine();
    // RestartEngine puts the screen back to 640 x 1136, so the size must be set after it, and
    // before Start for the fitting to see it.
    engine::Screen::SetSize(s.width, s.height);
    YelvoMariskMain* entry = Start();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->canvasScaler.Get(), nullptr);
    const engine::Canvas* canvas = entry->canvasScaler->gameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The size is in canvas units, not in screen pixels, which is why it can be compared with the
    // design size.
    const engine::Vector2 size = canvas->gameObject().rectTransform()->rect().size();
    // The fitting cuts its sizes to whole design pixels.
    EXPECT_NEAR(size.x, Orv::Display::DesignScreenWidth, 1.0f);
    EXPECT_NEAR(size.y, Orv::Display::DesignScreenHeight, 1.0f);
    // The lower bounds are tighter than the one-unit tolerance above: rounding may not cost a
    // layout of 640 x 1136 any of its edge.
    EXPECT_GE(size.x, 640 - 0.1f);
    EXPECT_GE(size.y, 1136 - 0.1f);
    const UiSpace ours = CreateMainUiSpace();
    EXPECT_FLOAT_EQ(ours.canvas->GetComponent<engine::CanvasScaler>()->ComputeScaleFactor(
                        {static_cast<float>(s.width), static_cast<float>(s.height)}, 96),
                    canvas->scaleFactor());
  }
  // The last shape leaves a landscape screen behind, so the fixture's usual size is put back.
  engine::Screen::SetSize(640, 1136);
}

}  // namespace
}  // namespace yelvo::test
