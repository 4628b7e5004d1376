// The desktop answers of the app's Android classes: the device from the machine and the engine, the
// login (the login stand-in through DesktopLogin, or a test's script) and the test advert network (its
// shows drawn by TestAdvertPanel; the test store is TestStoreBridge).
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/Clipboard.h"
#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/app/Shell.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/json/Json.h"
#include "engine/net/Net.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"
#include "characters/BubbleViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "platform/DesktopLogin.h"
#include "platform/ErrorReportClient.h"
#include "platform/NativeBridge.h"
#include "platform/TestAdvertPanel.h"
#include "player/LocalizedLang.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "story/VxStoryManager.h"
#include "town/TownMarkPlacement.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

#ifndef YELVO_VERSION_CODE
#define YELVO_VERSION_CODE "1.0.1"
#endif

namespace Orv {

namespace {
using Args = NativeBridge::Args;
const BridgeValue kNothing{};

std::string Uname(std::string (*pick)(const utsname&)) {
  utsname u{};
  if (uname(&u) != 0) return "";
  return pick(u);
}

// The phone's two-letter code of the engine's device language (the phone's locale answers "in" for
// Indonesian and "nb" for Norwegian).
std::string LanguageCode() {
  static const std::pair<const char*, const char*> kCodes[] = {
      {"English", "en"},    {"German", "de"},     {"French", "fr"}, {"Japanese", "ja"},  {"Italian", "it"},
      {"Spanish", "es"},    {"Portuguese", "pt"}, {"Polish", "pl"}, {"Norwegian", "nb"}, {"Swedish", "sv"},
      {"Danish", "da"},     {"Czech", "cs"},      {"Dutch", "nl"},  {"Indonesian", "in"}, {"Russian", "ru"},
  };
  const std::string& name = engine::Device::language();
  for (const auto& [n, code] : kCodes)
    if (name == n) return code;
  return engine::Utf8::ToLower(name);
}

// The desktop's form of a link: the phone's store app link ("market://details?id=" and the package)
// becomes the game's own web page for the package (the setting "store_page_url" names its prefix).
std::string DesktopLink(const std::string& url) {
  static const std::string kStoreApp = "market://details?id=";
  if (url.rfind(kStoreApp, 0) != 0) return url;
  return engine::Settings::GetString("store_page_url", "https://yelvo.example/app?id=") +
         url.substr(kStoreApp.size());
}

// A link as the toast names it, on the toast's one line under what took it: a web address without its
// scheme and without its query or fragment (the browser has the whole link), shortened past 32 characters.
std::string LinkShown(const std::string& url) {
  std::string shown = url;
  for (const char* scheme : {"https://", "http://"})
    if (shown.rfind(scheme, 0) == 0) {
      shown = shown.substr(std::string(scheme).size());
      shown = shown.substr(0, shown.find_first_of("?#"));
    }
  if (engine::Utf8::Length(shown) > 32) shown = engine::Utf8::Substring(shown, 0, 29) + "...";
  return shown;
}

// The browser or mail program opens beside the game, or (a virtual display, no desktop programs) not
// at all: the game's toast names what was handed on, or that it could not be. It is this answer's only
// trace in the window, so nothing is let cover it: the home queue's next pop-up (opened as the pop-up
// that handed the link on closes) waits until it has gone, and it stands on the message layer, over a
// pop-up that opens by another road. That may be a full-screen view (the task panel), which puts away
// the views under it on the view stack: the toast stays up as a background view does.
// A toast fades from its first frame: it lasts six seconds, so it still reads three seconds on.
// A link's toast rises to just under the top bar, clear of the buttons of a pop-up that is open still or
// opens by another road (a chest keeps its buttons low, its title and pictures high). The mail's answer
// rises from near the screen's foot, as the phone's own notes do: the settings panel that sends it stays
// open, with its switches high.
// A pop-up that stays open and has its own lines high (the help page's or the mailbox's title, just under
// the top bar) would have them hidden by a link's toast there: its toast rises from the foot instead, as
// the mail's does, below the panel's buttons.
constexpr float kLinkToastSeconds = 6;
constexpr float kLinkToastTop = 1.0f;   // world units between the screen's top and a link toast's, where it ends
constexpr float kMailToastFoot = 0.25f;  // world units between the screen's foot and the mail toast's
constexpr float kToastDesignHeight = 110;  // a two-line toast's height in design units (the band it covers)

// Whether an open pop-up (on the pop-up or dialog layer, or a window that counts itself a pop-up, as the
// mailbox does) draws a text between the world heights lo and hi; one already going away (the rating that
// handed the link on) does not count.
// The open pop-ups, in the order they opened (see APopUpsTextLiesIn).
std::vector<BaseViewLogic*> OpenPopUps() {
  ViewManager& views = ViewManager::Instance();
  const engine::GameObject* layers[] = {views.pop.Get(), views.dialog.Get()};
  std::vector<BaseViewLogic*> open;
  for (const auto& h : views.GetViewLogicList()) {
    BaseViewLogic* view = h.Get();
    if (!view || dynamic_cast<TipViewLogic*>(view) || !view->gameObject().activeInHierarchy() || view->IsLeaving())
      continue;
    const engine::Transform* parent = view->transform().parent();
    const bool onAPopUpLayer = parent && std::any_of(std::begin(layers), std::end(layers), [&](const engine::GameObject* l) {
      return l && &l->transform() == parent;
    });
    if (onAPopUpLayer || view->isPop) open.push_back(view);
  }
  return open;
}

bool APopUpsTextLiesIn(float lo, float hi) {
  for (BaseViewLogic* view : OpenPopUps()) {
    for (engine::Text* text : view->gameObject().GetComponentsInChildren<engine::Text>(false)) {
      if (!text->enabled() || text->text.empty() || !text->rectTransform()) continue;
      engine::Vector3 c[4];
      text->rectTransform()->GetWorldCorners(c);
      if (c[0].y < hi && lo < c[1].y) return true;
    }
  }
  return false;
}

// The screen areas (pixels) a link's toast over the home keeps off: the home's buttons and icons with
// their labels and plates, as they stand shown (a pop-up over the home has them put away until it closes,
// and the toast floats on after), and what the town under them shows: its bubbles (the scene event's on
// its spot, the staff spots', the guests' and the cast's) and the locked areas' signs with their labels.
// None where no home is open.
std::vector<engine::Rect> AreasTheToastKeepsOff() {
  std::vector<engine::Rect> areas = MainUIViewLogic::LabelledButtonScreenAreas();
  if (areas.empty()) return areas;
  const auto add = [&areas](const std::vector<engine::Rect>& more) { areas.insert(areas.end(), more.begin(), more.end()); };
  add(SceneEventBubbleLogic::ShownScreenAreas());
  if (VxStoryManager::Exists())
    if (const BubbleViewLogic* layer = VxStoryManager::Instance().Bubble()) add(layer->ShownScreenAreas());
  add(TownMarkPlacement::ShownScreenAreas(TownMarkPlacement::Order::LockSign));
  return areas;
}

// How much of the areas (square pixels) the toast's band over its flight (world x0..x1, y0..y1 on the
// screen canvas whose corners are c) covers, each area with a gap around it: a toast edge on a plate's
// edge reads as lying on it.
float CoveredPixels(const std::vector<engine::Rect>& areas, float x0, float x1, float y0, float y1,
                    const engine::Vector3 (&c)[4]) {
  const float w = c[2].x - c[0].x, h = c[1].y - c[0].y;
  if (w <= 0 || h <= 0) return 0;
  const float sx = static_cast<float>(engine::Screen::width()) / w, sy = static_cast<float>(engine::Screen::height()) / h;
  const engine::Rect band{(x0 - c[0].x) * sx, (y0 - c[0].y) * sy, (x1 - x0) * sx, (y1 - y0) * sy};
  constexpr float kGapPixels = 3;
  float covered = 0;
  for (const engine::Rect& r : areas) {
    const float across = std::min(r.xMax(), band.xMax()) - std::max(r.xMin(), band.xMin()) + kGapPixels;
    const float down = std::min(r.yMax(), band.yMax()) - std::max(r.yMin(), band.yMin()) + kGapPixels;
    if (across > 0 && down > 0) covered += across * down;
  }
  return covered;
}

void TellThePlayer(const std::string& key, const std::string& what, bool fromTheFoot = false) {
  if (!ViewManager::Exists() || !ViewManager::Instance().canvas.Get()) return;
  auto tip = std::make_shared<TipViewData>(LocalizedLang::GetUIValueByKey(key, std::vector<std::string>{what}),
                                           kLinkToastSeconds);
  tip->holdsThePopUps = true;
  if (const engine::RectTransform* screen = ViewManager::Instance().canvas->GetComponent<engine::RectTransform>()) {
    engine::Vector3 c[4];
    screen->GetWorldCorners(c);
    const float perUnit = screen->rect().height > 0 ? (c[1].y - c[0].y) / screen->rect().height : 0.0f;
    const float top = c[1].y - kLinkToastTop;
    const float band = TipViewLogic::kRise + kToastDesignHeight * perUnit;  // what a two-line toast covers, rising
    if (!fromTheFoot && APopUpsTextLiesIn(top - band, top)) fromTheFoot = true;
    if (fromTheFoot) {
      tip->startBottom = c[0].y + kMailToastFoot;
      // Its place is under the window that sent it (the settings panel, its switches high); when that
      // window goes, the home's own buttons stand there again, so the toast goes with the window.
      const std::vector<BaseViewLogic*> open = OpenPopUps();
      if (!open.empty()) tip->goesWith = engine::Handle<engine::GameObject>(&open.back()->gameObject());
    } else {
      // Over the home the toast keeps off its buttons, icon columns and what the town shows between them:
      // from just under the top bar it goes down to the first height where it covers none, as fitted
      // (its real width and height); where every height covers some, to the one covering least.
      tip->narrowsToItsText = true;
      const engine::Vector3 corners[4] = {c[0], c[1], c[2], c[3]};
      tip->chooseTop = [corners, top](const engine::Rect& box) {
        const std::vector<engine::Rect> areas = AreasTheToastKeepsOff();
        const float reach = TipViewLogic::kRise + box.height;
        float end = top, least = CoveredPixels(areas, box.xMin(), box.xMax(), top - reach, top, corners);
        constexpr float kStep = 0.05f;
        for (float at = top - kStep; least > 0 && at - reach >= corners[0].y + kMailToastFoot; at -= kStep) {
          if (APopUpsTextLiesIn(at - reach, at)) continue;
          const float covered = CoveredPixels(areas, box.xMin(), box.xMax(), at - reach, at, corners);
          if (covered < least) {
            least = covered;
            end = at;
          }
        }
        return end - TipViewLogic::kRise;
      };
    }
  }
  engine::GameObject* shown = ViewManager::Instance().ShowView<TipViewLogic>(tip, ViewManager::ViewLayer::MESSAGE, false);
  if (auto* toast = shown ? shown->GetComponent<TipViewLogic>() : nullptr) toast->isBackground = true;
}

// Screen margins in pixels, "top/left/bottom/right", from the engine's safe area.
std::string MarginsInPixels() {
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  const engine::Rect safe = engine::Screen::safeArea();
  auto px = [](float v) { return engine::NumberFormat::ToString(static_cast<int64_t>(v > 0 ? v + 0.5f : 0.0f)); };
  return px(static_cast<float>(h) - (safe.y + safe.height)) + "/" + px(safe.x) + "/" + px(safe.y) + "/" +
         px(static_cast<float>(w) - (safe.x + safe.width));
}

int64_t NetworkStatus(const NativeBridge& bridge) {
  if (bridge.offline || engine::Settings::GetBool("offline", false)) return 0;
  switch (engine::net::Net::InternetReachability()) {
    case engine::net::NetworkReachability::NotReachable: return 0;
    case engine::net::NetworkReachability::ReachableViaCarrierDataNetwork: return 2;
    default: return 1;
  }
}

BridgeValue Text(std::string s) { return BridgeValue(std::move(s)); }
}  // namespace

std::string LegacyDesktopDeviceId() {
  std::string machine;
  if (!engine::Files::ReadAllText("/etc/machine-id", machine))
    engine::Files::ReadAllText("/var/lib/dbus/machine-id", machine);
  while (!machine.empty() && (machine.back() == '\n' || machine.back() == ' ')) machine.pop_back();
  const char* user = std::getenv("USER");
  return engine::Md5::Hex("yelvo-device|" + machine + "|" + (user ? user : std::to_string(getuid())));
}

std::string DesktopDeviceId() {
  std::string id = engine::PlayerPrefs::GetString(kDesktopDeviceIdKey, "");
  if (!id.empty()) return id;
  // A home that already logged in with the id of the machine and the user keeps it (its account is held
  // by it); every other home gets an id nobody can work out.
  engine::json::Value user;
  const bool loggedInBefore = engine::json::TryParseQuiet(engine::PlayerPrefs::GetString("USER_DATA", ""), user) &&
                              user.is_object() && !engine::json::GetString(user, "userId").empty();
  id = loggedInBefore ? LegacyDesktopDeviceId() : engine::SecureRandom::Hex(16);
  if (id.empty()) {
    engine::Debug::LogError("NativeBridge: no secure random bytes for the device id");
    return id;
  }
  engine::PlayerPrefs::SetString(kDesktopDeviceIdKey, id);
  engine::PlayerPrefs::Save();
  return id;
}

void NativeBridge::InstallDeviceHandlers() {
  const std::string c = kNativeManager;
  auto on = [&](const char* method, Handler h) { builtIn_[c + "." + method] = std::move(h); };
  auto logged = [&](const char* method) {
    const std::string name = method;
    on(method, [name](const Args&) {
      engine::Debug::Log("NativeBridge: " + name);
      return kNothing;
    });
  };
  on("getAppPackageName", [](const Args&) { return Text(engine::Settings::GetString("package_name", "com.tessel.yelvo")); });
  on("getAppName", [](const Args&) { return Text("Yelvo"); });
  on("getVersionCode", [](const Args&) { return Text(YELVO_VERSION_CODE); });
  on("getDeviceID", [](const Args&) { return Text(DesktopDeviceId()); });
  on("getSysLanguage", [](const Args&) { return Text(LanguageCode()); });
  on("GetRealSysLanguage", [](const Args&) { return Text(LanguageCode()); });
  on("getAppInstallTime", [](const Args&) { return Text(""); });
  on("getAppChannel", [](const Args&) { return Text(engine::Settings::GetString("app_channel", "desktop")); });
  on("getDeviceModel", [](const Args&) {
    return Text(Uname([](const utsname& u) { return std::string(u.sysname) + " " + u.machine; }));
  });
  on("getDeviceOSVersion", [](const Args&) { return Text(Uname([](const utsname& u) { return std::string(u.release); })); });
  on("getNetworkCountryIso", [](const Args&) { return Text(engine::Utf8::ToLower(engine::Device::country())); });
  // The release the game's Android rules compare against (basic mode below 8); a desktop is a current phone.
  on("getOSVersion", [](const Args&) { return Text(engine::Settings::GetString("android_release", "13")); });
  on("getOSSDKVersion", [](const Args&) { return BridgeValue(int64_t{33}); });
  on("getInternetConnectionStatus", [this](const Args&) { return BridgeValue(NetworkStatus(*this)); });
  on("getBatteryLevel", [](const Args&) { return BridgeValue(int64_t{100}); });
  on("getDispalyMarginMethod", [](const Args&) { return Text(MarginsInPixels()); });
  on("getDeviceScreenHeight", [](const Args&) { return Text(engine::NumberFormat::ToString(int64_t{engine::Screen::height()})); });
  on("getWindowSize", [](const Args&) {
    return Text(engine::NumberFormat::ToString(int64_t{engine::Screen::width()}) + "/" +
                engine::NumberFormat::ToString(int64_t{engine::Screen::height()}));
  });
  on("CopyClipboardByText", [](const Args& a) {
    engine::Clipboard::SetText(ArgText(a, 0));
    return kNothing;
  });
  on("joinQQGroup", [](const Args&) { return BridgeValue(false); });
  on("setCrashUserId", [this](const Args& a) {
    crashKeys["userId"] = ArgText(a, 0);
    return kNothing;
  });
  on("setCrashBool", [this](const Args& a) {
    crashKeys[ArgText(a, 0)] = ArgBool(a, 1) ? "true" : "false";
    return kNothing;
  });
  on("setCrashString", [this](const Args& a) {
    crashKeys[ArgText(a, 0)] = ArgText(a, 1);
    return kNothing;
  });
  on("reportCrash", [](const Args& a) {
    ErrorReportClient::Instance().Capture("native", "crash", ArgText(a, 0), ArgText(a, 1));
    return kNothing;
  });
  // A link or a mail goes to the desktop's browser or mail program, as a phone's go to its own; a toast
  // says what was handed on, since nothing of it shows over the game.
  on("openURL", [](const Args& a) {
    const std::string url = DesktopLink(ArgText(a, 0));
    engine::Debug::Log("NativeBridge: openURL " + url);
    const bool handed = engine::Shell::OpenUrl(url);
    // The store-app link is the game's store page: the toast says so, a bare address reads as nothing.
    const bool storePage = url != ArgText(a, 0);
    TellThePlayer(handed ? (storePage ? "Desktop_Store_Opened" : "Desktop_Link_Opened") : "Desktop_Link_Refused",
                  LinkShown(url));
    // In a window the player is now in the browser: the game is away until the player is back in its
    // window, as a phone's game is while its browser shows the page (the fan page pays on that return).
    engine::Application& app = engine::Application::Get();
    if (handed && app.platform() && app.platform()->IsWindowed()) app.GoAway();
    return kNothing;
  });
  // The mail body carries the player's id and device: handed to the mail program, not logged.
  on("sendMail", [](const Args& a) {
    engine::Debug::Log("NativeBridge: sendMail to " + ArgText(a, 0));
    const bool handed = engine::Shell::OpenUrl(engine::Shell::MailtoUrl(ArgText(a, 0), ArgText(a, 1), ArgText(a, 2)));
    TellThePlayer(handed ? "Desktop_Mail_Opened" : "Desktop_Link_Refused", ArgText(a, 0), true);
    return kNothing;
  });
  on("shareToFriends", [](const Args& a) {
    engine::Debug::Log("NativeBridge: shareToFriends " + ArgText(a, 0));
    return kNothing;
  });
  on("vibrate", [](const Args& a) {
    engine::Debug::Log("NativeBridge: vibrate " + ArgText(a, 0) + " ms");
    return kNothing;
  });
  for (const char* m : {"showFirebaseADPN", "removeLaunch", "ShowFAQs", "ShowConversation"}) logged(m);
}

void NativeBridge::InstallAccountHandlers() {
  const std::string c = kFacebookManager;
  builtIn_[c + ".loginFacebook"] = [this](const Args& a) {
    const std::string receiver = ArgText(a, 0);
    const std::string method = ArgText(a, 1);
    engine::json::Value answer = engine::json::Value::object();
    switch (login.answer) {
      case LoginScript::Answer::StandIn: DesktopLogin::Start(receiver, method); return kNothing;
      case LoginScript::Answer::None: return kNothing;
      case LoginScript::Answer::Empty: PostMessage(receiver, method, "", login.delay); return kNothing;
      case LoginScript::Answer::Success:
        answer["id"] = login.id;
        answer["photoUrl"] = login.photoUrl;
        answer["token"] = login.token;
        answer["isLoginSuccess"] = true;
        facebookLoggedIn = true;
        break;
      case LoginScript::Answer::Failure: answer["isLoginSuccess"] = false; break;
      case LoginScript::Answer::Cancelled:
        answer["isLoginSuccess"] = false;
        answer["isCancelled"] = true;
        break;
    }
    PostMessage(receiver, method, engine::json::Dump(answer), login.delay);
    return kNothing;
  };
  builtIn_[c + ".logOut"] = [this](const Args&) {
    facebookLoggedIn = false;
    return kNothing;
  };
  builtIn_[c + ".isLogin"] = [this](const Args&) { return BridgeValue(facebookLoggedIn); };
}

void NativeBridge::UseDesktopAdverts() {
  if (!engine::Settings::GetBool("test_adverts", true)) {
    engine::Debug::Log("NativeBridge: the test advert network has no videos (test_adverts is off)");
    return;
  }
  ads.rewardReady = true;
  ads.showSeconds = std::max(0.0f, engine::Settings::GetFloat("test_advert_seconds", 2.5f));
}

void NativeBridge::InstallShopHandlers() {
  const std::string ad = kAdsBridge;
  auto flag = [&](const char* method, bool AdScript::*field) {
    builtIn_[ad + "." + method] = [this, field](const Args&) { return BridgeValue(ads.*field); };
  };
  flag("isRewardVideoReady", &AdScript::rewardReady);
  flag("isInterstitialReady", &AdScript::interstitialReady);
  flag("isBannerReady", &AdScript::bannerReady);
  flag("isInGameADready", &AdScript::inGameReady);
  flag("isNativeBannerReady", &AdScript::nativeBannerReady);
  builtIn_[ad + ".showInterstitialAD"] = [this](const Args&) {
    ++ads.interstitialsShown;
    return kNothing;
  };
  builtIn_[ad + ".getConfigConstant"] = [this](const Args&) { return Text(ads.configConstant); };
  builtIn_[ad + ".showRewardVideo"] = [this](const Args&) {
    auto answer = [this, answers = ads.rewardAnswers] {
      for (const auto& [method, delay] : answers) PostMessage("SDKMessenger", method, "", delay);
    };
    if (ads.showSeconds > 0) TestAdvertPanel::Show(ads.showSeconds, answer);
    else answer();
    return kNothing;
  };
  // Starting the advert service also fetches the remote configuration: on the desktop the JSON file
  // that the "remote_config_file" setting names (none by default), posted as SetServerConfig.
  builtIn_[ad + ".start"] = [this](const Args&) {
    const std::string path = engine::Settings::GetString("remote_config_file");
    if (path.empty()) return kNothing;
    RunLater([this, path] {
      std::string text;
      if (!engine::Files::ReadAllText(path, text)) {
        engine::Debug::LogError("NativeBridge: cannot read the remote configuration file '" + path + "'");
        return;
      }
      PostMessage("SDKMessenger", "SetServerConfig", text);
    });
    return kNothing;
  };
  for (const char* m : {"useCNServer", "showBottomADBannar", "hiddenBottomADBannar", "hiddenAllAds", "showInGameAD",
                        "hiddenInGameAD", "showNativeADBannar", "hiddenNativeADBannar"})
    builtIn_[ad + "." + m] = [](const Args&) { return kNothing; };
  // The store of GooglePayBridge is TestStoreBridge.
}

}  // namespace Orv
