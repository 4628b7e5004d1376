/*
 * Answers the game's questions about the device and carries out its requests in two layers: the
 * base methods give neutral or traced results, and the Android overrides forward to the native
 * class by method name. Shared code such as MailBody, getSafeArea and getOneDpHeight calls virtual
 * getters, so the same arithmetic works on default or device answers. Sizes arrive as text, pass
 * through PositivePixels and DesignPer, and become design units. The margins and the banner height
 * are then cached in the object, while the configuration is read at each mail or share and so has
 * to be set before them.
 */
#include "platform/NativeManager.h"

#include "core/CallTrace.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/Strings.h"
#include "platform/NativeBridge.h"
#include "platform/SDKManager.h"
#include "core/ObjectManager.h"
#include "player/UserDataModel.h"

namespace {
using Orv::NativeBridge;
const char* const kClass = NativeBridge::kNativeManager;

std::string S(const char* method, NativeBridge::Args args = {}) {
  return NativeBridge::CallString(kClass, method, std::move(args));
}
void V(const char* method, NativeBridge::Args args = {}) { NativeBridge::Call0(kClass, method, std::move(args)); }
int I(const char* method) { return static_cast<int>(NativeBridge::CallInt(kClass, method)); }

// A positive whole number of pixels, or 0 (with an error line) for anything else.
int PositivePixels(const std::string& text, const char* what) {
  // Zero is also the fallback for text that does not parse, so an empty text, "abc" and "-5" all
  // reach the error line, while " 1136 " is trimmed and accepted.
  const int v = engine::Strings::ToInt(engine::Strings::Trim(text), 0);
  if (v > 0) return v;
  engine::Debug::LogError(std::string("NativeManager: the native ") + what + " '" + text +
                          "' is not a positive whole number; using the design size");
  return 0;
}

// Design units per one unit of `pixels`; the design size itself (scale 1) when there is no usable answer.
float DesignPer(int pixels) {
  // PositivePixels reports a bad answer as 0; this keeps it from becoming a divisor.
  if (pixels <= 0) return 1.0f;
  // Without a design height the pixel count stands in for it and the ratio is 1. With a design
  // height of 1136, a screen of 2272 pixels gives 0.5.
  const int design = Orv::Display::DesignScreenHeight > 0 ? Orv::Display::DesignScreenHeight : pixels;
  return static_cast<float>(design) / static_cast<float>(pixels);
}
}  // namespace

std::string NativeManager::PRAISE_URL_IOS() {
  return engine::Settings::GetString("praise_url_ios", "https://apps.apple.com/app/id");
}

std::string NativeManager::GetOpenUDID() {
  // Without an object manager or a user model the id is an empty text, which GetUserID and
  // MailBody pass on as it is.
  if (!engine::Singleton<ObjectManager>::Exists()) return "";
  const auto& user = ObjectManager::GetInstance().userDataModel;
  return user ? user->UserId() : std::string();
}

void NativeManager::SetGameAppearListener(bool b) {
  Orv::CallTrace::Record(std::string("NativeManager.SetGameAppearListener(") + (b ? "True" : "False") + ")");
}

void NativeManager::SendMail(const std::string&, const std::string&, const std::string&, const std::string&) {
  // The event goes out although no mail is sent here. The Android override does not call this
  // version and dispatches the same event itself.
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_UPDATE_MAIL_ID, {});
}

void NativeManager::SendShare(const std::string&, const std::string&, const std::string&) {}

void NativeManager::OpenURL(const std::string& url) { Orv::CallTrace::Record("NativeManager.OpenURL(" + url + ")"); }

void NativeManager::RequestPrivacyTrack() { Orv::CallTrace::Record("NativeManager.RequestPrivacyTrack"); }

// Applied onto the existing config object, whereas the NativeConfigVO overload replaces it by
// assignment.
void NativeManager::SetNativeConfig(const std::string& jsonData) { config.FromJsonOverwrite(jsonData); }

std::string NativeManager::GetShareUrl(const std::string& packageName) const {
  const std::vector<Orv::UserKV_string_string>* list = nullptr;
  // The engine's reported platform picks the list, not the class of this object. The default case
  // returns, so the list is never null in the loop below.
  switch (engine::Device::platform()) {
    case engine::RuntimePlatform::Android: list = &config.shareUrl_android; break;
    case engine::RuntimePlatform::IPhonePlayer: list = &config.shareUrl_ios; break;
    default: return "";
  }
  // The first match wins if a package is listed twice.
  for (const auto& kv : *list)
    if (kv.key == packageName) return kv.value;
  return "";
}

float NativeManager::getOneDpHeight() { return DesignPer(PositivePixels(getDeviceScreenHeight(), "screen height")); }

float NativeManager::getOnePxHeight() {
  const std::string size = getWindowSize();
  // The text is width, slash, height: "640/1136" yields "1136". Without a slash an empty text is
  // passed on, which logs an error and ends in a scale of 1.
  const size_t slash = size.find('/');
  return DesignPer(PositivePixels(slash == std::string::npos ? std::string() : size.substr(slash + 1), "window height"));
}

const std::vector<float>& NativeManager::getSafeArea() {
  // Four entries mark the margins as worked out, so clearing SafeArea forces a new query. The
  // returned reference is to the member itself and changes with it.
  if (SafeArea.size() == 4) return SafeArea;
  SafeArea.clear();
  ++safeAreaQueries;
  std::string answer = getDispalyMarginMethod();
  if (answer.empty()) answer = "0/0/0/0";
  const std::vector<std::string> parts = engine::Strings::Split(answer, '/');
  // Only Android's margins are scaled from window pixels, and SDKManager's platform text decides
  // that. With a design height of 1136 and a window 2272 high, "88/0/0/0" becomes 44, 0, 0, 0.
  const bool android = engine::Singleton<SDKManager>::Exists() && SDKManager::Instance().platform == "android";
  const float scale = android ? getOnePxHeight() : 1.0f;
  // Fewer than four fields count as 0 for the missing ones, so the list always has four margins.
  for (size_t i = 0; i < 4; ++i)
    SafeArea.push_back(scale * static_cast<float>(i < parts.size() ? engine::Strings::ToInt(engine::Strings::Trim(parts[i]), 0) : 0));
  return SafeArea;
}

float NativeManager::GetBannerHeight() {
  // Zero means not worked out yet, so only a positive height is reused.
  if (BannerHeight > 0) return BannerHeight;
  // The facade's manager does the measuring when there is one, even if this object is another
  // instance; the result is still stored here. A scale of 0.5 gives a banner height of 25.
  NativeManager* bridge = engine::Singleton<SDKManager>::Exists() ? SDKManager::Instance().nativeManager.get() : nullptr;
  BannerHeight = (bridge ? bridge : this)->getOneDpHeight() * 50.0f;
  return BannerHeight;
}

std::string NativeManager::MailBody(int screenWidth, int screenHeight) {
  // The getters are virtual, so an Android object fills in device answers and the base its
  // defaults, for example version 1.0.1. GetOpenUDID has no Android override: the user id comes
  // from the player's data on both.
  return "My problem/suggestion is:\n\n\n\n\n\n******\nPlease don't delete the important info below!\nVersion: " +
         GetVersionCode() + "\nPlatform: android\nPackageName: " + GetPackageName() + "\nUserID: " + GetOpenUDID() +
         "\nDeviceModel: " + GetDeviceModel() + "\nOSVersion: " + GetDeviceOSVersion() + "\nRegion: " +
         GetNetworkCountryIso() + "\nScreenSize: (" + std::to_string(screenWidth) + "," + std::to_string(screenHeight) +
         ")\nLanguage: " + GetSystemLanguage();
}

DataManager& DataManager::Instance() { return engine::Singleton<DataManager>::Instance(); }

// ---- Android

std::string NativeManager_Android::GetPackageName() { return S("getAppPackageName"); }
std::string NativeManager_Android::GetAppName() { return S("getAppName"); }
std::string NativeManager_Android::GetVersionCode() { return S("getVersionCode"); }
std::string NativeManager_Android::GetDeviceID() { return S("getDeviceID"); }
// The prefix is the class constant, not the configuration's praiseUrl_android.
std::string NativeManager_Android::GetPraiseUrl() { return PRAISE_URL_ANDROID + GetPackageName(); }

// Only the title is used; the three alert texts are ignored.
void NativeManager_Android::SendMail(const std::string& title, const std::string&, const std::string&,
                                     const std::string&) {
  // Dispatched before the body is built and supportMail is read, so a listener that runs during
  // the dispatch can still affect both.
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_UPDATE_MAIL_ID, {});
  const std::string body = MailBody(engine::Screen::width(), engine::Screen::height());
  V("sendMail", {config.supportMail, title, body});
}

void NativeManager_Android::SendShare(const std::string& content, const std::string& dialogTitle,
                                      const std::string& imgPath) {
  // The link is looked up for the app's own package and is empty when none is configured for it.
  V("shareToFriends", {GetShareUrl(GetPackageName()), content, dialogTitle, imgPath});
}

void NativeManager_Android::OpenURL(const std::string& url) {
  // The base call notes the address in the trace before the native side is asked to open it.
  NativeManager::OpenURL(url);
  V("openURL", {url});
}

std::string NativeManager_Android::GetSystemLanguage() { return S("getSysLanguage"); }
std::string NativeManager_Android::GetRealSysLanguage() { return S("GetRealSysLanguage"); }
std::string NativeManager_Android::GetAppInstallTime() { return S("getAppInstallTime"); }
std::string NativeManager_Android::GetAppChannel() { return S("getAppChannel"); }
std::string NativeManager_Android::GetDeviceModel() { return S("getDeviceModel"); }
std::string NativeManager_Android::GetDeviceOSVersion() { return S("getDeviceOSVersion"); }
std::string NativeManager_Android::GetNetworkCountryIso() { return S("getNetworkCountryIso"); }
void NativeManager_Android::ShowFirebaseADPN() { V("showFirebaseADPN"); }
void NativeManager_Android::CopyClipboardByText(const std::string& text) { V("CopyClipboardByText", {text}); }
// Only the int overload reaches the device; Vibrate(0.5f) still selects the base version, which
// does nothing.
void NativeManager_Android::Vibrate(int duration) { V("vibrate", {int64_t{duration}}); }
bool NativeManager_Android::JoinQQGroup(const std::string& groupKey) {
  return NativeBridge::CallBool(kClass, "joinQQGroup", {groupKey});
}
// IsNetAvailable compares this with 0, so each availability check is a native call too.
int NativeManager_Android::GetNetWorkStatus() { return I("getInternetConnectionStatus"); }
std::string NativeManager_Android::getDispalyMarginMethod() { return S("getDispalyMarginMethod"); }
void NativeManager_Android::setCrashUserId(const std::string& userId) { V("setCrashUserId", {userId}); }
void NativeManager_Android::setCrashBool(const std::string& key, bool value) { V("setCrashBool", {key, value}); }
void NativeManager_Android::setCrashString(const std::string& key, const std::string& value) {
  V("setCrashString", {key, value});
}
void NativeManager_Android::reportCrash(const std::string& err, const std::string& stackTrace) {
  V("reportCrash", {err, stackTrace});
}
int NativeManager_Android::GetBatteryLevel() { return I("getBatteryLevel"); }
void NativeManager_Android::removeLaunch() { V("removeLaunch"); }
std::string NativeManager_Android::getOSVersion() { return S("getOSVersion"); }
int NativeManager_Android::getOSSDKVersion() { return I("getOSSDKVersion"); }
std::string NativeManager_Android::getDeviceScreenHeight() { return S("getDeviceScreenHeight"); }
std::string NativeManager_Android::getWindowSize() { return S("getWindowSize"); }
void NativeManager_Android::ShowFAQs() { V("ShowFAQs"); }
void NativeManager_Android::ShowConversation() { V("ShowConversation"); }
