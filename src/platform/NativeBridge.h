#pragma once
// The desktop stand-in of the app's own Android classes (package com.tessel.gamebridge). The game's
// Android managers call them as on the phone: by class and static method name, with the arguments in
// the phone's order, answering nothing, a text, an integer or a boolean. Every call is recorded
// in `calls` (not in Orv::CallTrace) so tests can see what the game asked; `Script` replaces one method's answer. A method the
// stand-in does not know logs an error and answers the neutral value of the asked type.
//
// The device answers come from the machine and the engine (see docs/platform-services.md); the test
// login, advert network and store are scripted through `login`, `ads` and `store`, and answer as the
// phone does: with text messages to a named scene object ("SDKMessenger"), which `PostMessage`
// delivers by method name on the main thread on a later frame, never inside the call that caused it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Orv {

// One argument or result of a static call.
using BridgeValue = std::variant<std::monostate, std::string, int64_t, bool>;

class NativeBridge {
 public:
  static constexpr const char* kNativeManager = "com.tessel.gamebridge.NativeManager";
  static constexpr const char* kFacebookManager = "com.tessel.gamebridge.FacebookManager";
  static constexpr const char* kVigiloBridge = "com.tessel.gamebridge.VigiloBridge";
  static constexpr const char* kAdsBridge = "com.tessel.gamebridge.AdsBridge";
  static constexpr const char* kGooglePayBridge = "com.tessel.gamebridge.GooglePayBridge";
  static constexpr const char* kAnalyticsBridge = "com.tessel.gamebridge.AnalyticsBridge";
  static constexpr const char* kNotification = "com.tessel.gamebridge.Notification";
  static constexpr const char* kFirebaseNotification = "com.tessel.gamebridge.FirebaseNotification";

  using Args = std::vector<BridgeValue>;
  using Handler = std::function<BridgeValue(const Args&)>;

  struct Call {
    std::string cls;
    std::string method;
    Args args;
    // "method(arg,arg)" with texts as they are and booleans as true/false.
    std::string Text() const;
  };

  // A message the native side posts to a scene object.
  struct Message {
    std::string receiver;
    std::string method;
    std::string text;
    float dueAt = 0;       // unscaled seconds since start
    int64_t postedFrame = 0;
  };

  // The answer to "loginFacebook". StandIn, the desktop's own: the login stand-in proves the account
  // (DesktopLogin), the one `name` and `password` give when set, else the one the player types in. The
  // others are scripted: Success (with `id` and `token`), Failure, an empty answer, or none.
  struct LoginScript {
    enum class Answer { StandIn, Success, Failure, Cancelled, Empty, None };
    Answer answer = Answer::StandIn;
    std::string id = "test-account-1";
    std::string photoUrl;
    std::string token = "test-login-token";
    float delay = 0;  // seconds before the answer is posted
    std::string name;      // StandIn: the account to prove, when not asked of the player
    std::string password;
  };

  // The test advert network.
  struct AdScript {
    bool rewardReady = false;
    bool interstitialReady = false;
    bool bannerReady = false;
    bool inGameReady = false;
    bool nativeBannerReady = false;
    std::string configConstant = "{}";
    // Interstitials shown so far: the desktop draws none, so the show itself is the record.
    int interstitialsShown = 0;
    // Each show of a rewarded video posts these messages (method, delay in seconds), in order.
    std::vector<std::pair<std::string, float>> rewardAnswers = {{"OnRewardVideoCompletedCallback", 0.0f}};
    // Seconds a show runs as the stand-in advert (TestAdvertPanel) before its answers are posted, their
    // delays counted from its end; 0 posts them at once and draws nothing.
    float showSeconds = 0;
  };

  // The test store (TestStoreBridge).
  struct StoreScript {
    // Each purchase posts one of "OnPurchaseComplete", "OnPurchaseFail", "OnPurchaseCancel" (or nothing
    // when empty) after `purchaseDelay` seconds.
    std::string purchaseAnswer = "OnPurchaseComplete";
    float purchaseDelay = 0;
    // The prices answered to requestGoogleProducts (a JSON array); "[]" answers the products' own prices.
    std::string localizedProducts = "[]";
    // The configuration requestServerData posts (nothing when empty), found or failed, and the one
    // getSeverShopConfig answers at once.
    std::string shopConfig;
    bool shopConfigFound = true;
    std::string storedShopConfig;
  };

  static NativeBridge& Instance();
  NativeBridge();

  // Static calls of an app class.
  static BridgeValue CallStatic(const std::string& cls, const std::string& method, Args args = {});
  static void Call0(const std::string& cls, const std::string& method, Args args = {}) {
    CallStatic(cls, method, std::move(args));
  }
  static std::string CallString(const std::string& cls, const std::string& method, Args args = {});
  static int64_t CallInt(const std::string& cls, const std::string& method, Args args = {});
  static bool CallBool(const std::string& cls, const std::string& method, Args args = {});

  // A method of the stand-in itself (the desktop classes install theirs); Script still replaces it.
  void Define(const std::string& cls, const std::string& method, Handler handler);
  // Replaces the answer of one method (tests, debug options); a fixed answer or a handler.
  void Script(const std::string& cls, const std::string& method, Handler handler);
  void ScriptAnswer(const std::string& cls, const std::string& method, BridgeValue answer);

  // The recorded calls of one method, as Call::Text().
  std::vector<std::string> CallsOf(const std::string& cls, const std::string& method) const;
  std::vector<Call> calls;

  // Native messages: posted now, delivered on a later frame once `delaySeconds` of real time passed.
  void PostMessage(const std::string& receiver, const std::string& method, const std::string& text,
                   float delaySeconds = 0);
  // Delivers the messages that are due (the frame hook "native-messages"); public for tests.
  void DeliverDue();
  // Work of the native side that finishes on its own later (the next delivery), as fetches do.
  void RunLater(std::function<void()> task);
  std::vector<Message> pending;
  std::vector<std::function<void()>> tasks;
  std::vector<Message> delivered;

  // Device answers that tests and people change.
  bool offline = false;           // the network status answers "no connection"
  std::string clipboardMemory;    // the clipboard when there is no window
  std::string pushOpenTag = "-1"; // the notification the app was started from
  std::map<std::string, std::string> crashKeys;  // what setCrashUserId, setCrashBool, setCrashString set

  // The desktop game's network, as a phone's with a network: a rewarded video always ready, each show
  // the stand-in advert for "test_advert_seconds" (2.5). The setting "test_adverts" false leaves the
  // network without videos. Tests script `ads` over it (not ready, failure, late answers).
  void UseDesktopAdverts();

  LoginScript login;
  AdScript ads;
  StoreScript store;
  bool facebookLoggedIn = false;

 private:
  BridgeValue Dispatch(const std::string& cls, const std::string& method, const Args& args);
  void InstallHandlers();
  void InstallDeviceHandlers();
  void InstallAccountHandlers();
  void InstallShopHandlers();
  void EnsureHook();

  std::map<std::string, Handler> builtIn_;
  std::map<std::string, Handler> scripted_;
  bool hooked_ = false;
};

// The desktop's device id: 128 random bits made at the first use in a home and kept in its store
// ("DESKTOP_DEVICE_ID"). A guest account is held by this id alone, so it is a secret of the home: it goes
// to the game server's login only. A home that had logged in before ids were made so keeps the id it
// used (LegacyDesktopDeviceId, worked out once more and then stored), and with it its account.
inline constexpr const char* kDesktopDeviceIdKey = "DESKTOP_DEVICE_ID";
std::string DesktopDeviceId();
// The older id: the MD5 digest of the OS's machine id and the user name (never the machine id itself).
std::string LegacyDesktopDeviceId();

// Argument helpers for handlers: the text, integer or boolean at `i`, or the neutral value.
std::string ArgText(const NativeBridge::Args& args, size_t i);
int64_t ArgInt(const NativeBridge::Args& args, size_t i);
bool ArgBool(const NativeBridge::Args& args, size_t i);

}  // namespace Orv
