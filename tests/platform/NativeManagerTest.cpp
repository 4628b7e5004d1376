/*
 * Checks NativeManager, whose base class answers with fixed defaults, against
 * NativeManager_Android, which asks the native side through NativeBridge. The bridge records each
 * call as text and can be given a scripted answer, so a test either reads the record or scripts an
 * answer and checks what the manager works out from it. Without a script, the desktop answers come
 * from the engine's Device, Screen, Net and store. Some results are kept by the manager after the
 * first request, so a test that needs a second computation makes a new manager. Shell handlers and
 * the application's window are set for the whole process and are taken back by the test that set
 * them.
 */
#include "platform/NativeManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/Display.h"
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/Clipboard.h"
#include "engine/app/SdlPlatform.h"
#include "engine/input/Input.h"
#include "engine/app/Shell.h"
#include "engine/base/Random.h"
#include "engine/net/Net.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/PlatformTest.h"

namespace yelvo::test {
namespace {

using Orv::NativeBridge;

// Both managers are made new for each test, so margins kept by one test do not reach the next.
// They are separate objects from Sdk().nativeManager, which keeps its own values.
class NativeManagerTest : public PlatformTest {
 protected:
  NativeManager base;
  NativeManager_Android android;
};

TEST_F(NativeManagerTest, EveryOperationHasItsDefaultAndItsAndroidCall) {
  struct Case {
    const char* name;
    // Brings every result to text so that one table can hold them all: numbers as digits, booleans
    // as T or F, and an empty string for operations that return nothing.
    std::function<std::string(NativeManager&)> op;
    std::string byDefault;
    std::string androidCall;  // the bridge call the Android class makes, as recorded
  };
  // The bridge names are matched letter by letter and do not follow the C++ names:
  // ShowFirebaseADPN calls showFirebaseADPN, while ShowFAQs keeps its capital. An empty
  // androidCall means that the Android class must not touch the bridge either.
  const std::vector<Case> cases = {
      {"GetPackageName", [](NativeManager& n) { return n.GetPackageName(); }, "", "getAppPackageName()"},
      {"GetAppName", [](NativeManager& n) { return n.GetAppName(); }, "", "getAppName()"},
      {"GetVersionCode", [](NativeManager& n) { return n.GetVersionCode(); }, "1.0.1", "getVersionCode()"},
      {"GetSystemLanguage", [](NativeManager& n) { return n.GetSystemLanguage(); }, "zhs", "getSysLanguage()"},
      {"GetRealSysLanguage", [](NativeManager& n) { return n.GetRealSysLanguage(); }, "zh", "GetRealSysLanguage()"},
      {"GetAppInstallTime", [](NativeManager& n) { return n.GetAppInstallTime(); }, "", "getAppInstallTime()"},
      {"GetAppChannel", [](NativeManager& n) { return n.GetAppChannel(); }, "", "getAppChannel()"},
      {"GetDeviceModel", [](NativeManager& n) { return n.GetDeviceModel(); }, "", "getDeviceModel()"},
      {"GetDeviceOSVersion", [](NativeManager& n) { return n.GetDeviceOSVersion(); }, "", "getDeviceOSVersion()"},
      {"GetNetworkCountryIso", [](NativeManager& n) { return n.GetNetworkCountryIso(); }, "", "getNetworkCountryIso()"},
      {"getDispalyMarginMethod", [](NativeManager& n) { return n.getDispalyMarginMethod(); }, "0/0/0/0", "getDispalyMarginMethod()"},
      {"getOSVersion", [](NativeManager& n) { return n.getOSVersion(); }, "", "getOSVersion()"},
      {"getDeviceScreenHeight", [](NativeManager& n) { return n.getDeviceScreenHeight(); }, "1136", "getDeviceScreenHeight()"},
      {"getWindowSize", [](NativeManager& n) { return n.getWindowSize(); }, "640/1136", "getWindowSize()"},
      {"GetPraiseUrl", [](NativeManager& n) { return n.GetPraiseUrl(); }, "", "getAppPackageName()"},
      {"getOSSDKVersion", [](NativeManager& n) { return std::to_string(n.getOSSDKVersion()); }, "0", "getOSSDKVersion()"},
      {"GetBatteryLevel", [](NativeManager& n) { return std::to_string(n.GetBatteryLevel()); }, "0", "getBatteryLevel()"},
      {"GetNetWorkStatus", [](NativeManager& n) { return std::to_string(n.GetNetWorkStatus()); }, "1", "getInternetConnectionStatus()"},
      {"IsNetAvailable", [](NativeManager& n) { return std::string(n.IsNetAvailable() ? "T" : "F"); }, "T", "getInternetConnectionStatus()"},
      {"JoinQQGroup", [](NativeManager& n) { return std::string(n.JoinQQGroup("g") ? "T" : "F"); }, "F", "joinQQGroup(g)"},
      {"CopyClipboardByText", [](NativeManager& n) { n.CopyClipboardByText("id-7"); return std::string(); }, "", "CopyClipboardByText(id-7)"},
      {"Vibrate", [](NativeManager& n) { n.Vibrate(30); return std::string(); }, "", "vibrate(30)"},
      {"setCrashUserId", [](NativeManager& n) { n.setCrashUserId("u"); return std::string(); }, "", "setCrashUserId(u)"},
      {"setCrashBool", [](NativeManager& n) { n.setCrashBool("DEBUG", true); return std::string(); }, "", "setCrashBool(DEBUG,true)"},
      {"setCrashString", [](NativeManager& n) { n.setCrashString("k", "v"); return std::string(); }, "", "setCrashString(k,v)"},
      {"removeLaunch", [](NativeManager& n) { n.removeLaunch(); return std::string(); }, "", "removeLaunch()"},
      {"ShowFAQs", [](NativeManager& n) { n.ShowFAQs(); return std::string(); }, "", "ShowFAQs()"},
      {"ShowConversation", [](NativeManager& n) { n.ShowConversation(); return std::string(); }, "", "ShowConversation()"},
      {"ShowFirebaseADPN", [](NativeManager& n) { n.ShowFirebaseADPN(); return std::string(); }, "", "showFirebaseADPN()"},
      {"OpenURL", [](NativeManager& n) { n.OpenURL("https://x.example"); return std::string(); }, "", "openURL(https://x.example)"},
      {"IsGrantPermission", [](NativeManager& n) { return std::string(n.IsGrantPermission() ? "T" : "F"); }, "F", ""},
      {"CanPrivacyTrackShowPop", [](NativeManager& n) { return std::string(n.CanPrivacyTrackShowPop() ? "T" : "F"); }, "F", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record grows across cases; without this, front() would still show the call of an earlier
    // one.
    Bridge().calls.clear();
    EXPECT_EQ(c.op(base), c.byDefault);
    EXPECT_TRUE(Bridge().calls.empty()) << "the default asks nothing of the native side";
    // The result is dropped because it depends on the machine; what counts here is the call that
    // was made.
    c.op(android);
    if (c.androidCall.empty()) {
      EXPECT_TRUE(Bridge().calls.empty());
    } else {
      // Has to stop the test, since front() on an empty record is undefined. Only the first call
      // is compared, so an operation may make further calls after it.
      ASSERT_FALSE(Bridge().calls.empty());
      EXPECT_EQ(Bridge().calls.front().Text(), c.androidCall);
      EXPECT_EQ(Bridge().calls.front().cls, NativeBridge::kNativeManager);
    }
  }
}

// The guest account is held by the device id alone: a fresh home gets 128 random bits, kept in its store;
// a home that logged in with the machine-and-user digest before keeps that one.
TEST_F(NativeManagerTest, TheDesktopDeviceIdIsASecretOfItsHomeAndAnOlderHomeKeepsItsOwn) {
  struct Home {
    const char* name;
    std::string userData;  // the saved profile ("" none)
    std::string stored;    // an id the home keeps already ("" none)
    bool legacy;           // expects the machine-and-user digest
  };
  // A saved profile alone does not make a home an old one: with an empty userId it still gets a
  // random id, and only a userId such as "17" leads to the digest. An id already in the store wins
  // over both, as the last row shows with the same userId.
  const Home homes[] = {
      {"a fresh home", "", "", false},
      {"a home that never logged in", R"({"userId":"","userName":"Ann"})", "", false},
      {"a home that logged in before", R"({"userId":"17","userName":"Ann"})", "", true},
      {"a home with its id", R"({"userId":"17"})", "0123456789abcdef0123456789abcdef", false},
  };
  std::set<std::string> fresh;
  for (const Home& h : homes) {
    SCOPED_TRACE(h.name);
    // All homes share one store in this process, so emptying it is what starts a new home.
    engine::PlayerPrefs::DeleteAll();
    if (!h.userData.empty()) engine::PlayerPrefs::SetString("USER_DATA", h.userData);
    if (!h.stored.empty()) engine::PlayerPrefs::SetString(Orv::kDesktopDeviceIdKey, h.stored);
    // The same manager serves every home, so the expected change of id holds only if GetDeviceID
    // goes by the store and keeps no copy in the object.
    const std::string id = android.GetDeviceID();
    // 128 bits written with 4 bits to a character make 32 characters; the digest has the same
    // length.
    ASSERT_EQ(id.size(), 32u);
    // Holds for the digest as well: it is written to the store on first use, and from then on the
    // stored id decides.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Orv::kDesktopDeviceIdKey), id) << "kept in the home's store";
    EXPECT_EQ(android.GetDeviceID(), id) << "stable";
    if (!h.stored.empty()) {
      EXPECT_EQ(id, h.stored);
    } else if (h.legacy) {
      EXPECT_EQ(id, Orv::LegacyDesktopDeviceId());
    } else {
      EXPECT_NE(id, Orv::LegacyDesktopDeviceId()) << "nothing anyone can work out from the machine";
      EXPECT_TRUE(fresh.insert(id).second) << "every fresh home its own";
    }
  }
}

// The base class's own id holds a guest account on the server as well: two homes whose game generator
// was seeded alike still get ids of their own.
TEST_F(NativeManagerTest, TheBaseDeviceIdDoesNotFollowTheGamesSeededGenerator) {
  std::set<std::string> ids;
  for (int home = 0; home < 2; ++home) {
    engine::PlayerPrefs::DeleteAll();
    // Both homes start the game's generator from the same state, so an id drawn from it would come
    // out the same twice.
    engine::Random::InitState(42);
    NativeManager fresh;
    const std::string id = fresh.GetDeviceID();
    ASSERT_EQ(id.rfind("desk-", 0), 0u) << id;
    // The prefix "desk-" takes 5 characters, which leaves 24 for the part that differs between
    // homes.
    EXPECT_EQ(id.size(), 29u);
    // The key is spelled out because saved ids hang on it: under another name an existing home
    // would find no id and be given a new one.
    EXPECT_EQ(engine::PlayerPrefs::GetString("NATIVE_DEVICE_ID"), id);
    EXPECT_EQ(fresh.GetDeviceID(), id) << "stable";
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 2u) << "a seeded generator gave both homes one id";
}

TEST_F(NativeManagerTest, TheDesktopAnswersComeFromTheMachineAndTheEngine) {
  engine::Device::SetLanguage("Indonesian");
  engine::Device::SetCountry("DE");
  engine::Screen::SetSize(1080, 2400);
  // The engine's language name becomes a short code, "Indonesian" to "in", and the country is put
  // in lower case. The window size is width, slash, height, the form in which the margin test
  // scripts it.
  EXPECT_EQ(android.GetSystemLanguage(), "in");
  EXPECT_EQ(android.GetNetworkCountryIso(), "de");
  EXPECT_EQ(android.getWindowSize(), "1080/2400");
  EXPECT_EQ(android.GetVersionCode(), "1.0.1");
  EXPECT_EQ(android.GetPraiseUrl(), "market://details?id=" + android.GetPackageName());
  const std::string id = android.GetDeviceID();
  EXPECT_EQ(id.size(), 32u) << "a digest, never the machine id itself";
  EXPECT_EQ(id, android.GetDeviceID()) << "stable";
  EXPECT_FALSE(android.GetDeviceModel().empty());

  engine::net::Net::SetReachabilityOverride(engine::net::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(android.IsNetAvailable());
  // The network is still reachable at this point, so the offline switch alone makes the answer
  // false. It is turned back before the next step, where reachability alone does.
  Bridge().offline = true;
  EXPECT_FALSE(android.IsNetAvailable()) << "switched off by tests and the offline setting";
  Bridge().offline = false;
  engine::net::Net::SetReachabilityOverride(engine::net::NetworkReachability::NotReachable);
  EXPECT_FALSE(android.IsNetAvailable());

  SDKManager::Copy("player-42");
  EXPECT_EQ(engine::Clipboard::GetText(), "player-42");
}

TEST_F(NativeManagerTest, MarginsAreScaledFromPixelsAndWorkedOutOnce) {
  Orv::Display::Init(640, 1136);
  // Gives the scale for the margins: 1422 / 2400 = 0.5925, so 96 pixels become 56.88 and 48 become
  // 28.44. The height stays at 1422 for the table below.
  Orv::Display::DesignScreenHeight = 1422;
  Bridge().ScriptAnswer(NativeBridge::kNativeManager, "getWindowSize", std::string("1080/2400"));
  Bridge().ScriptAnswer(NativeBridge::kNativeManager, "getDispalyMarginMethod", std::string("96/0/48/0"));
  const std::vector<float>& m = android.getSafeArea();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_NEAR(m[0], 56.88f, 1e-3);
  EXPECT_FLOAT_EQ(m[1], 0);
  EXPECT_NEAR(m[2], 28.44f, 1e-3);
  EXPECT_FLOAT_EQ(m[3], 0);
  // The manager returns a reference to its own list, so a caller may hold on to it while the
  // manager lives. The single bridge call checked next shows that the second request was answered
  // from that list.
  EXPECT_EQ(&android.getSafeArea(), &m) << "the same list";
  EXPECT_EQ(Bridge().CallsOf(NativeBridge::kNativeManager, "getDispalyMarginMethod").size(), 1u);

  struct Case {
    const char* margins;
    const char* window;
    std::string platform;
    std::vector<float> expected;
    int errors;
  };
  // An empty answer gives four zeros. In "96/x/48" the unreadable second part and the absent
  // fourth both count as 0, without an error. On "ios" the pixels are passed on unscaled although
  // the manager is the Android class, so the platform text decides and not the class. A height of
  // 0 or an unreadable size leaves 96 as 96 and logs one error.
  const Case cases[] = {
      {"", "1080/2400", "android", {0, 0, 0, 0}, 0},
      {"96/0/48/0", "1080/2400", "ios", {96, 0, 48, 0}, 0},
      {"96/x/48", "1080/2400", "android", {56.88f, 0, 28.44f, 0}, 0},
      {"96/0/48/0", "1080/0", "android", {96, 0, 48, 0}, 1},
      {"96/0/48/0", "garbage", "android", {96, 0, 48, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.margins) + " " + c.window + " " + c.platform);
    // A new manager for each case, because one that has already worked out its margins would
    // ignore the new answers.
    NativeManager_Android fresh;
    Sdk().platform = c.platform;
    Bridge().ScriptAnswer(NativeBridge::kNativeManager, "getWindowSize", std::string(c.window));
    Bridge().ScriptAnswer(NativeBridge::kNativeManager, "getDispalyMarginMethod", std::string(c.margins));
    // Has to be in place before getSafeArea(), which is where the error is logged.
    ExpectErrors errors;
    const std::vector<float>& got = fresh.getSafeArea();
    // Stops the test on a wrong length, so the loop below cannot read past the end.
    ASSERT_EQ(got.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-3) << i;
    EXPECT_EQ(errors.Count(), c.errors) << "a window height that is no positive number falls back to scale 1";
  }
}

TEST_F(NativeManagerTest, TheScreenScalesAndTheBannerHeight) {
  Orv::Display::Init(640, 1136);
  EXPECT_FLOAT_EQ(base.getOneDpHeight(), 1.0f) << "the defaults on the design screen";
  EXPECT_FLOAT_EQ(base.getOnePxHeight(), 1.0f);
  Bridge().ScriptAnswer(NativeBridge::kNativeManager, "getDeviceScreenHeight", std::string("2272"));
  // The design height over the device height: 1136 / 2272 = 0.5.
  EXPECT_FLOAT_EQ(android.getOneDpHeight(), 0.5f);
  EXPECT_FLOAT_EQ(Sdk().nativeManager->GetBannerHeight(), 25.0f);
  Bridge().ScriptAnswer(NativeBridge::kNativeManager, "getDeviceScreenHeight", std::string("1136"));
  // At a device height of 1136 the scale would be 1, so an unchanged 25 shows that the first
  // result was kept.
  EXPECT_FLOAT_EQ(Sdk().nativeManager->GetBannerHeight(), 25.0f) << "worked out once";
  ExpectErrors errors;
  Bridge().ScriptAnswer(NativeBridge::kNativeManager, "getDeviceScreenHeight", std::string("-5"));
  // The same manager gave 0.5 above, so this scale is worked out again on each request, unlike the
  // banner height. A negative height falls back to 1 and logs one error.
  EXPECT_FLOAT_EQ(android.getOneDpHeight(), 1.0f);
  EXPECT_EQ(errors.Count(), 1);
}

TEST_F(NativeManagerTest, ShareLinksFollowTheEnginesPlatform) {
  // The lists may name a package twice, and the first entry wins; a package that is not listed
  // gives an empty link.
  android.config.shareUrl_android = {{"com.a", "first"}, {"com.a", "second"}, {"com.b", "b"}};
  android.config.shareUrl_ios = {{"com.a", "ios"}};
  EXPECT_EQ(android.GetShareUrl("com.a"), "first");
  EXPECT_EQ(android.GetShareUrl("com.c"), "");
  // The link list is chosen by the engine's platform, not by the class of the manager: this
  // Android manager answers from the iOS list here and with nothing on Linux.
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(android.GetShareUrl("com.a"), "ios");
  engine::Device::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(android.GetShareUrl("com.a"), "");
  // Needed for the share below: on Linux the link would be empty. SendShare looks up the link of
  // the app's own package, "com.b", and passes it as the first argument, before the text, the
  // title and the picture.
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  Bridge().ScriptAnswer(NativeBridge::kNativeManager, "getAppPackageName", std::string("com.b"));
  android.SendShare("join me", "Share", "/tmp/pic.png");
  EXPECT_EQ(Bridge().CallsOf(NativeBridge::kNativeManager, "shareToFriends"),
            std::vector<std::string>{"shareToFriends(b,join me,Share,/tmp/pic.png)"});
}

TEST_F(NativeManagerTest, TheSupportMailCarriesTheDeviceAndGoesToTheAddressOfTheMoment) {
  engine::Screen::SetSize(1080, 2400);
  // Every answer is different, so two fields swapped in the mail body would show.
  for (const auto& [method, answer] : std::vector<std::pair<const char*, const char*>>{
           {"getVersionCode", "2.3.4"}, {"getAppPackageName", "com.pkg"}, {"getDeviceModel", "Pixel"},
           {"getDeviceOSVersion", "14"}, {"getNetworkCountryIso", "us"}, {"getSysLanguage", "en"}})
    Bridge().ScriptAnswer(NativeBridge::kNativeManager, method, std::string(answer));
  android.config.supportMail = "help@start.example";
  EventCounter mailEvents(Orv::EventManager::EVENT_UPDATE_MAIL_ID);
  // The texts "a", "b" and "c" do not turn up in the expected body, which is compared as a whole.
  android.SendMail("Feedback", "a", "b", "c");
  // The mail has to be the last call: the device details in its body are asked for before it.
  ASSERT_EQ(Bridge().calls.back().method, "sendMail");
  // Refers into the bridge's record, which later calls add to; the second mail is therefore read
  // through calls.back() again.
  const auto& args = Bridge().calls.back().args;
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(Orv::ArgText(args, 0), "help@start.example");
  EXPECT_EQ(Orv::ArgText(args, 1), "Feedback");
  EXPECT_EQ(Orv::ArgText(args, 2),
            "My problem/suggestion is:\n\n\n\n\n\n******\nPlease don't delete the important info below!\n"
            "Version: 2.3.4\nPlatform: android\nPackageName: com.pkg\nUserID: \nDeviceModel: Pixel\nOSVersion: 14\n"
            "Region: us\nScreenSize: (1080,2400)\nLanguage: en");
  EXPECT_EQ(mailEvents.count, 1);

  // The listener changes the address while SendMail is running. The new one is used only if
  // SendMail raises the event first and reads supportMail afterwards.
  Orv::EventManager::Instance().AddEventListener(
      Orv::EventManager::EVENT_UPDATE_MAIL_ID,
      Orv::EventListener::Owned(this, "vip", [this](int, const engine::EventData&) { android.config.supportMail = "vip@x.example"; }));
  android.SendMail("Feedback", "", "", "");
  EXPECT_EQ(Orv::ArgText(Bridge().calls.back().args, 0), "vip@x.example") << "listeners run before the mail goes";
  EXPECT_EQ(Bridge().CallsOf(Orv::NativeBridge::kNativeManager, "sendMail").size(), 2u);
}

// The desktop hands the support mail and a link to its own mail program and browser, as a phone does.
TEST_F(NativeManagerTest, TheDesktopHandsTheSupportMailAndLinksToItsOwnHandler) {
  std::vector<std::string> opened;
  engine::Shell::SetHandlerForTests([&](const std::string& url) { opened.push_back(url); });
  android.config.supportMail = "help@start.example";
  android.SendMail("Feedback", "", "", "");
  android.OpenURL("https://yelvo.example/privacy");
  // Comes before the checks because a failed ASSERT leaves the test at once, and the handler would
  // then still point to the local list.
  engine::Shell::SetHandlerForTests(nullptr);
  ASSERT_EQ(opened.size(), 2u);
  // Spaces are sent as %20. Only the start is compared, since the rest of the body carries details
  // of the machine running the test.
  EXPECT_EQ(opened[0].rfind("mailto:help@start.example?subject=Feedback&body=My%20problem", 0), 0u) << opened[0];
  EXPECT_EQ(opened[1], "https://yelvo.example/privacy");
}

// In a window, a link handed to the browser takes the player away from the game, as a phone's browser
// does: the game is in the background until the player is back in its window. That return is the next
// press, which is no tap on the game (nor is its release). A refused link and a headless run go nowhere.
TEST_F(NativeManagerTest, ALinkHandedOnFromTheWindowTakesThePlayerAwayUntilTheNextPressWhichStillActs) {
  // Takes the links and does nothing, so no real browser opens during the test.
  engine::Shell::SetHandlerForTests([](const std::string&) {});
  engine::Application& app = engine::Application::Get();
  android.OpenURL("https://yelvo.example/fans");
  EXPECT_FALSE(app.paused()) << "headless: nobody left";

  // SDL reads the driver's name when its video starts, so it has to be set before Open(). It is
  // removed right after, ahead of the skip below, so that neither way out of the test leaves it
  // set.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::WindowOptions o;
  o.hidden = true;
  o.softwareRenderer = true;
  o.height = 568;
  std::unique_ptr<engine::SdlPlatform> window = engine::SdlPlatform::Open(o);
  unsetenv("SDL_VIDEODRIVER");
  if (!window) {
    // GTEST_SKIP returns from the test, so the clean-up at the end would not run.
    engine::Shell::SetHandlerForTests(nullptr);
    GTEST_SKIP() << "SDL has no offscreen video driver here";
  }
  // The application gets a plain pointer while the test keeps ownership of the window.
  app.SetPlatform(window.get());
  // Feeds an event straight to the window's own handler, with no real mouse involved.
  auto send = [&](engine::WindowEvent::Kind kind) {
    engine::WindowEvent e;
    e.kind = kind;
    e.position = {40, 60};
    window->HandleEvent(e);
  };
  android.OpenURL("file:///etc/hosts");
  EXPECT_FALSE(app.paused()) << "a refused link goes nowhere";
  // The same link as in the headless step above; the window is what makes the difference, and the
  // application now pauses.
  android.OpenURL("https://yelvo.example/fans");
  EXPECT_TRUE(app.paused()) << "the player is in the browser";
  send(engine::WindowEvent::Kind::MouseDown);
  EXPECT_FALSE(app.paused()) << "the press in the window brings the game back";
  // The pause ends inside HandleEvent, before any frame has run, while the touch is visible to the
  // game only after a step.
  Step();
  EXPECT_EQ(engine::Input::touchCount(), 1) << "the press that came back is a tap as well: no click does nothing";
  send(engine::WindowEvent::Kind::MouseUp);
  // A release shows for the frame that takes it in, so exactly one step lies between the event and
  // the check.
  Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  // The application must let go of the window before it is destroyed, or it would keep a pointer
  // to a dead object.
  app.SetPlatform(nullptr);
  window.reset();
  engine::Shell::SetHandlerForTests(nullptr);
}

TEST_F(NativeManagerTest, AnUnknownMethodLogsAndAnswersTheNeutralValue) {
  // Each of the three calls logs one error and still returns: an empty string, 0 or false,
  // depending on the type asked for. An unknown class is handled like an unknown method, so
  // callers need no check of their own before a call.
  ExpectErrors errors;
  EXPECT_EQ(NativeBridge::CallString(NativeBridge::kNativeManager, "noSuchMethod"), "");
  EXPECT_EQ(NativeBridge::CallInt(NativeBridge::kNativeManager, "noSuchMethod"), 0);
  EXPECT_FALSE(NativeBridge::CallBool("com.tessel.gamebridge.Nothing", "x"));
  EXPECT_EQ(errors.Count(), 3);
}

}  // namespace
}  // namespace yelvo::test
