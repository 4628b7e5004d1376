#pragma once
// The platform facade: the single entry point from game code to the device's services. InitSDK builds
// one manager per service for the platform the engine reports (the Android classes on Android, which
// the desktop reports, over the desktop bridge; the iOS classes on iOS; the neutral base classes
// anywhere else), starts the advert and payment bridges, and from then on forwards advert, analytics
// and notice requests, keeps the remote configuration and answers whether the device runs in basic
// mode. Native answers arrive as text messages to the scene object "SDKMessenger" and its component
// SDKMessengerLogic (see docs/platform-services.md for the message table).
//
// The native bridge, the analytics manager and the notice manager exist from the facade's construction (the platform's
// classes), so that callers that run before InitSDK get neutral answers instead of nothing; InitSDK
// makes them again with the others.
// InitSDK and CreateSDKMessenger note themselves in Orv::CallTrace ("SDKManager.InitSDK",
// "SDKManager.CreateSDKMessenger"); a rewarded-video show notes "SDKManager.ShowRewardVdeo(<scene>)".
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "platform/AnalyticManager.h"
#include "platform/IUserManager.h"
#include "platform/NativeManager.h"
#include "platform/NoticeManager.h"
#include "platform/ThirdAccountManager.h"
#include "platform/VigiloManager.h"
#include "shop/ADManager.h"
#include "shop/PayManager.h"

class SDKManager {
 public:
  SDKManager();
  static SDKManager& Instance();
  static SDKManager& GetInstance() { return Instance(); }

  // The persistent receiver of native messages, "SDKMessenger", under the parent; nothing without one.
  static void CreateSDKMessenger(engine::GameObject* parent);
  void SetSdkIsDebug(bool _isDebug) { isDebug = _isDebug; }
  // Builds the platform's managers and starts the bridges; once.
  void InitSDK();

  // Configuration: the local one merges under the remote one; the first non-empty remote one is final.
  void SetLocalConfig(const std::map<std::string, std::string>& config);
  void SetServerConfig(const std::string& jsonData);
  void GetServerConfig();

  // Adverts.
  bool IsRewardVideoReady();
  bool ShowRewardVdeo(const std::string& scene, engine::Action successCallback, engine::Action failedCallback = {});
  // The two answers of the advert network; each settles the show it answers (0.2 s later): either
  // answer clears both callbacks, so a late, repeated or stray answer finds nothing to run.
  void OnRewardVideoCompletedCallback();
  void OnRewardVideoFailedCallback();
  bool ShowBanner();
  bool ShowInterstitialAd();
  void HideBanner();
  void HideAllAds();
  void showInGameAD(const std::string& data);
  void hiddenInGameAD();
  bool isInGameADready();

  // Hands one event (with its common parameters) to the analytics manager.
  void OnAnalyticEvent(const std::string& eventName, const std::string& data);
  void SetPushState(bool isOn, const std::string& channel);
  void SetNotification(const std::string& time, const std::string& tagKey, const std::string& tagDesc);
  void RemoveNotification(const std::string& tagKey);

  // An old Android release (1 to 7), for which the town camera narrows its zoom range.
  bool isBasicMode();
  void login() {}
  static void Copy(const std::string& str);

  // Unconsumed store orders (a JSON array): each order not cached yet (same order id and purchase
  // token) joins ProductModel's cache and is replayed through the shop once.
  void OnReplenishOrderLogic(const std::string& json);

  // Test and debug shortcuts of the test advert network: a ready switch that holds beside the
  // network's own answer, and the advert's answer applied at once (runs one callback, clears both).
  bool rewardVideoReady = false;
  void FinishRewardVideo(bool watched);

  std::unique_ptr<NativeManager> nativeManager;
  std::unique_ptr<PayManager> payManager;
  std::unique_ptr<Orv::ADManager> adManager;
  std::unique_ptr<Orv::AnalyticManager> analyticManager;
  std::unique_ptr<NoticeManager> noticeManager;
  std::unique_ptr<DataManager> dataManager;
  std::unique_ptr<ShareManager> shareManager;
  Orv::IUserManager* userManager = nullptr;  // a scene singleton, owned by its scene object
  std::unique_ptr<ThirdAccountManager> thridAccountManager;
  std::unique_ptr<VigiloManager> vigiloManager;
  std::string platform = "android";
  std::string packageName;
  bool isServerConfigInit = false;
  std::map<std::string, std::string> gameConfig;
  engine::Action rewardVideoSuccessCallback;
  engine::Action rewardVideoFailedCallback;
  // The names the level and results screens' tests know.
  engine::Action& rewardVideoSuccess = rewardVideoSuccessCallback;
  engine::Action& rewardVideoFail = rewardVideoFailedCallback;
  bool isDebug = false;

  bool isInit = false;
  engine::Handle<engine::GameObject> sdkMessenger;

 private:
  void SettleRewardVideo(bool completed);
};

// The receiver of native messages on the scene object "SDKMessenger"; every method takes the message
// text. The purchase answers, both login answers and (through the facade) both rewarded-video answers
// are handled 0.2 s later, each by its own one-shot timer, so answers in quick succession are each
// handled once, in arrival order.
class SDKMessengerLogic : public engine::Component {
 public:
  void TestCallback(std::string text);
  void SetServerConfig(std::string text);
  void OnRewardVideoCompletedCallback(std::string text);
  void OnRewardVideoFailedCallback(std::string text);
  void OnPurchaseComplete(std::string text);
  void OnPurchaseFail(std::string text);
  void OnPurchaseCancel(std::string text);
  void OnRequestProductsComplete(std::string text);
  void OnPurchaseConfigDataSucess(std::string text);
  void OnPurchaseConfigDataFailed(std::string text);
  void OnReplenishOrderLogic(std::string text);
  void OnFacebookLoginComplete(std::string text);
  void OnIOSLoginComplete(std::string text);
  void LogInfo(std::string text);
  void OnPushNoticeCallBack(std::string text);
  void OnRequestPrivacyTrackCallback(std::string text);

  static void Register();

 private:
  // Runs the answers 0.2 s later in arrival order: each timer runs the oldest answer still waiting.
  void Later(std::function<void()> fn);
  std::deque<std::function<void()>> waiting_;
};
