/*
 * Gives the game one access point to the platform services and carries native answers back into
 * it. SDKManager picks an Android, iOS or plain version of each service; the constructor makes
 * three early ones and InitSDK makes the full set. Answers arrive at SDKMessengerLogic as text,
 * which either passes them straight to a manager or event, or delays them through a queue. Server
 * configuration and reward-video callbacks are state held in SDKManager, and both are settled
 * once: the first usable configuration wins, and an answer takes the stored callbacks with it.
 */
#include "platform/SDKManager.h"

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Strings.h"
#include "platform/AnalyticInit.h"
#include "shop/PayCallbackData.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"

namespace {
enum class Kind { Android, IOS, Other };

Kind PlatformKind() {
  switch (engine::Device::platform()) {
    case engine::RuntimePlatform::Android: return Kind::Android;
    case engine::RuntimePlatform::IPhonePlayer: return Kind::IOS;
    // Platforms other than the two phones get the base classes, so the game also runs where no
    // native side exists.
    default: return Kind::Other;
  }
}

template <class Base, class A, class I>
std::unique_ptr<Base> Make(Kind k) {
  if (k == Kind::Android) return std::make_unique<A>();
  if (k == Kind::IOS) return std::make_unique<I>();
  return std::make_unique<Base>();
}

bool IsBlank(const std::string& s) { return engine::Strings::Trim(s).empty(); }

// Runs `fn` after 0.2 s of frame time on a one-shot timer of `owner`.
template <class Owner>
void After02(const Owner* owner, std::function<void()> fn) {
  Orv::TimeManager::Instance().Schedule(owner, Orv::ScheduleAction::Forever([fn = std::move(fn)](float) { fn(); }),
                                        0.2f, 1, 0);
}
}  // namespace

// These three exist from the start because they are used before InitSDK. The notice manager is the
// plain one on each platform until InitSDK replaces it.
SDKManager::SDKManager()
    : nativeManager(Make<NativeManager, NativeManager_Android, NativeManager_iOS>(PlatformKind())),
      analyticManager(Make<Orv::AnalyticManager, Orv::AnalyticManager_Android, Orv::AnalyticManager_iOS>(PlatformKind())),
      noticeManager(std::make_unique<NoticeManager>()) {}

SDKManager& SDKManager::Instance() { return engine::Singleton<SDKManager>::Instance(); }

// The receiver becomes a child of parent, so it lives as long as that object does; sdkMessenger
// just keeps its address.
void SDKManager::CreateSDKMessenger(engine::GameObject* parent) {
  if (!parent) return;
  Orv::CallTrace::Record("SDKManager.CreateSDKMessenger");
  engine::GameObject& messenger = engine::GameObject::Create("SDKMessenger", &parent->transform());
  messenger.AddComponent<SDKMessengerLogic>();
  Instance().sdkMessenger = &messenger;
}

void SDKManager::InitSDK() {
  // A second call must not rebuild the managers, as that would destroy the ones in use.
  if (isInit) return;
  isInit = true;
  Orv::CallTrace::Record("SDKManager.InitSDK");
  const Kind k = PlatformKind();
  platform = k == Kind::IOS ? "ios" : "android";
  // Replaces the manager the constructor made, as do the analytic and notice lines below. A raw
  // pointer taken before InitSDK is no longer valid afterwards, so callers should fetch the
  // manager each time.
  nativeManager = Make<NativeManager, NativeManager_Android, NativeManager_iOS>(k);
  payManager = Make<PayManager, PayManager_Android, PayManager_iOS>(k);
  adManager = Make<Orv::ADManager, Orv::ADManager_Android, Orv::ADManager_iOS>(k);
  analyticManager = Make<Orv::AnalyticManager, Orv::AnalyticManager_Android, Orv::AnalyticManager_iOS>(k);
  noticeManager = Make<NoticeManager, NoticeManager_Android, NoticeManager_iOS>(k);
  dataManager = Make<DataManager, DataManager_Android, DataManager_iOS>(k);
  shareManager = Make<ShareManager, ShareManager_Android, ShareManager_iOS>(k);
  // The user managers are singletons that SDKManager does not own, hence a plain pointer and not
  // Make.
  if (k == Kind::Android) userManager = &Orv::UserManager_Android::Instance();
  else if (k == Kind::IOS) userManager = &Orv::UserManager_IOS::Instance();
  else userManager = &Orv::UserManager::Instance();
  thridAccountManager = Make<ThirdAccountManager, ThirdAccountManager_Android, Orv::ThirdAccountManager_iOS>(k);
  vigiloManager = Make<VigiloManager, VigiloManager_Android, Orv::VigiloManager_iOS>(k);

  // Starting comes after all managers are made, so an answer that arrives during Start or InitPay
  // finds them in place. On other platforms nothing is started.
  if (k == Kind::Android) {
    if (isDebug) adManager->UseCNServer();
    adManager->Start();
    payManager->InitPay(isDebug ? "true" : "false");
  } else if (k == Kind::IOS) {
    if (isDebug) adManager->UseCNServer();
    adManager->Start();
    packageName = nativeManager->GetPackageName();
    engine::Debug::Log("packageName : " + packageName);
  }
}

// Server values win whichever side comes first. Before the server configuration the local map
// replaces everything; after it, emplace adds missing keys only. With server a=2, a local a=1, b=3
// leaves a=2 and adds b=3.
void SDKManager::SetLocalConfig(const std::map<std::string, std::string>& config) {
  if (!isServerConfigInit) {
    gameConfig = config;
    return;
  }
  for (const auto& [k, v] : config) gameConfig.emplace(k, v);
}

void SDKManager::SetServerConfig(const std::string& jsonData) {
  if (isServerConfigInit || jsonData.empty()) return;
  engine::Debug::Log("ServerConfig : " + jsonData);
  engine::json::Value v;
  // Text that does not parse, is not an object or is empty leaves isServerConfigInit false, so a
  // later delivery can still be accepted.
  if (!engine::json::TryParseQuiet(jsonData, v) || !v.is_object() || v.empty()) return;
  isServerConfigInit = true;
  for (auto it = v.begin(); it != v.end(); ++it)
    gameConfig[it.key()] = it.value().is_string() ? it.value().get<std::string>() : engine::json::Dump(it.value());
  if (nativeManager && nativeManager->IsNetAvailable() && v.contains("checkShopVersion")) {
    const auto& check = v["checkShopVersion"];
    const std::string version = check.is_string() ? check.get<std::string>() : engine::json::Dump(check);
    // The shop list is reloaded just for the app version the server names. The value may be a JSON
    // string or a number, as both are turned into the same text first.
    if (version == nativeManager->GetVersionCode())
      if (ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get()) shop->ReloadCheckShopList();
  }
}

void SDKManager::GetServerConfig() {
  // Pulls the configuration from the ad manager, which exists after InitSDK. It takes the same
  // path as a pushed one, so whichever usable text comes first is kept.
  if (adManager) SetServerConfig(adManager->GetConfigConstant());
}

// The rewardVideoReady flag makes a video count as ready even without an ad manager;
// ShowRewardVdeo then stores the callbacks without starting an ad.
bool SDKManager::IsRewardVideoReady() { return rewardVideoReady || (adManager && adManager->IsRewardVideoReady()); }

bool SDKManager::ShowRewardVdeo(const std::string& scene, engine::Action successCallback, engine::Action failedCallback) {
  Orv::CallTrace::Record("SDKManager.ShowRewardVdeo(" + scene + ")");
  // On false neither callback is stored or run, so the caller has to handle that case itself. On
  // true the new callbacks replace those of an earlier show.
  if (!IsRewardVideoReady()) return false;
  if (adManager) adManager->ShowRewardVideo(scene);
  rewardVideoSuccessCallback = std::move(successCallback);
  rewardVideoFailedCallback = std::move(failedCallback);
  return true;
}

void SDKManager::OnRewardVideoCompletedCallback() { SettleRewardVideo(true); }
void SDKManager::OnRewardVideoFailedCallback() { SettleRewardVideo(false); }

void SDKManager::SettleRewardVideo(bool completed) {
  engine::Action& mine = completed ? rewardVideoSuccessCallback : rewardVideoFailedCallback;
  // An answer without a stored callback of its kind ends here, so it also sends no
  // EVENT_VIDEO_SUCCESS.
  if (!mine) return;
  // The show is settled by this answer: whatever comes after it finds no callback.
  engine::Action run = std::move(mine);
  rewardVideoSuccessCallback = {};
  rewardVideoFailedCallback = {};
  // Both members are emptied before this delay starts, so callbacks stored by a new show in the
  // meantime are not lost. The reward callback runs first, then the event tells the rest of the
  // game.
  After02(this, [run, completed] {
    if (run) run();
    if (completed) Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_VIDEO_SUCCESS, {});
  });
}

// Settles the show at once, without the delay or the success event of SettleRewardVideo. The
// callbacks are cleared before run, so one that starts another video keeps its new callbacks.
void SDKManager::FinishRewardVideo(bool watched) {
  engine::Action run = watched ? rewardVideoSuccessCallback : rewardVideoFailedCallback;
  rewardVideoSuccessCallback = {};
  rewardVideoFailedCallback = {};
  if (run) run();
}

bool SDKManager::ShowBanner() {
  // The result tells whether a banner was asked for; false covers both no ad manager yet and no
  // banner loaded. ShowInterstitialAd follows the same rule.
  if (!adManager || !adManager->IsBannerReady()) return false;
  adManager->ShowBottomADBannar(Orv::ADManager::ADPOS_BOTTOM);
  return true;
}

bool SDKManager::ShowInterstitialAd() {
  if (!adManager || !adManager->IsInterstitialReady()) return false;
  adManager->ShowInterstitialAD();
  return true;
}

void SDKManager::HideBanner() {
  if (adManager) adManager->HiddenBottomADBannar();
}

void SDKManager::HideAllAds() {
  if (adManager) adManager->HiddenAllAds();
}

void SDKManager::showInGameAD(const std::string& data) {
  if (adManager && !IsBlank(data)) adManager->ShowInGameAD(data);
}

void SDKManager::hiddenInGameAD() {
  if (adManager) adManager->HiddenInGameAD();
}

bool SDKManager::isInGameADready() { return adManager && adManager->IsInGameADready(); }

void SDKManager::OnAnalyticEvent(const std::string& eventName, const std::string& data) {
  if (analyticManager) analyticManager->OnEvent(eventName, data);
}

// The constructor already makes a notice manager, so this call and the two below also work before
// InitSDK, where they reach the plain NoticeManager.
void SDKManager::SetPushState(bool isOn, const std::string& channel) { noticeManager->SetPushState(isOn, channel); }

void SDKManager::SetNotification(const std::string& time, const std::string& tagKey, const std::string& tagDesc) {
  noticeManager->SetNotification(time, tagKey, tagDesc);
}

void SDKManager::RemoveNotification(const std::string& tagKey) { noticeManager->RemoveNotification(tagKey); }

bool SDKManager::isBasicMode() {
  if (!nativeManager) return false;
  const std::string version = nativeManager->getOSVersion();
  if (PlatformKind() != Kind::Android) return false;
  // Takes the part before the first dot: "7.1.2" gives 7 and basic mode, "10" gives 10 and normal
  // mode. Text that is not a number gives 0, which the lower bound turns into false.
  const int major = engine::Strings::ToInt(engine::Strings::Split(version, '.')[0], 0);
  return major >= 1 && major <= 7;
}

void SDKManager::Copy(const std::string& str) {
  if (NativeManager* native = Instance().nativeManager.get()) native->CopyClipboardByText(str);
}

void SDKManager::OnReplenishOrderLogic(const std::string& json) {
  // Blank or malformed text returns before the login event is sent, while an empty array still
  // sends it.
  if (IsBlank(json)) return;
  engine::json::Value orders;
  if (!engine::json::TryParseQuiet(json, orders) || !orders.is_array()) {
    engine::Debug::LogError("SDKManager: the unconsumed orders are not a JSON array; nothing is recovered");
    return;
  }
  // Every reported order joins the cache, also one the cache holds already: the server answers a second
  // verification of a verified order with 685, which only consumes it, so nothing is paid twice.
  std::vector<PayCallbackData>& cache = ProductModel::Instance().noConsumeCacheData;
  for (const auto& raw : orders) {
    PayCallbackData order;
    if (raw.is_object()) engine::json::FromJsonOverwrite(engine::json::Dump(raw), order);
    // Set after the fields are read, so the complete order text always ends up here. An entry that
    // is not an object still joins the cache, with default fields and its own text.
    order.paySuccessReturnData = engine::json::Dump(raw);
    cache.push_back(std::move(order));
  }
  // The replay starts from the login event, whose listener replays the cache (verification itself
  // waits for the game-server login).
  Orv::EventManager::Instance().DispatchEvent(UserEventType::LOGIN_GAME_SERVER_SUCCEED);
}

// ---- the receiver

void SDKMessengerLogic::Later(std::function<void()> fn) {
  // Callbacks wait in arrival order. Each call adds one entry and one timer, and each timer takes
  // the front entry, so they run first in, first out whichever timer fires.
  waiting_.push_back(std::move(fn));
  // The timer holds a handle and not this, so a receiver destroyed within the 0.2 seconds is
  // noticed and its waiting callbacks are dropped.
  After02(this, [h = engine::Handle<SDKMessengerLogic>(this)] {
    SDKMessengerLogic* self = h.Get();
    if (!self || self->waiting_.empty()) return;
    // The entry is taken off the queue before it runs, so a callback may call Later again without
    // disturbing it.
    std::function<void()> next = std::move(self->waiting_.front());
    self->waiting_.pop_front();
    next();
  });
}

void SDKMessengerLogic::TestCallback(std::string text) { engine::Debug::Log("TestCallback : " + text); }
void SDKMessengerLogic::SetServerConfig(std::string text) { SDKManager::Instance().SetServerConfig(text); }
void SDKMessengerLogic::OnRewardVideoCompletedCallback(std::string) { SDKManager::Instance().OnRewardVideoCompletedCallback(); }
void SDKMessengerLogic::OnRewardVideoFailedCallback(std::string) { SDKManager::Instance().OnRewardVideoFailedCallback(); }

void SDKMessengerLogic::OnPurchaseComplete(std::string text) {
  Later([text] {
    // The pay manager is looked up when the timer fires, not when the message arrives, so a
    // manager replaced in between is not used.
    if (PayManager* pay = SDKManager::Instance().payManager.get()) pay->PurchaseCallback(text);
  });
}

void SDKMessengerLogic::OnPurchaseFail(std::string) {
  Later([] {
    // No text stands for a purchase that did not succeed. A cancel below sends the same value, but
    // at once and not through the queue.
    if (PayManager* pay = SDKManager::Instance().payManager.get()) pay->PurchaseCallback(std::nullopt);
  });
}

void SDKMessengerLogic::OnPurchaseCancel(std::string) {
  if (PayManager* pay = SDKManager::Instance().payManager.get()) pay->PurchaseCallback(std::nullopt);
}

void SDKMessengerLogic::OnRequestProductsComplete(std::string text) {
  engine::Debug::Log("OnRequestProductsComplete : " + text);
  // Blank text is ignored quietly, while text that is not an array is logged as an error; in both
  // cases the known prices stay as they are.
  if (IsBlank(text)) return;
  engine::json::Value list;
  if (!engine::json::TryParseQuiet(text, list) || !list.is_array()) {
    engine::Debug::LogError("SDKMessenger: the store products are not a JSON array");
    return;
  }
  std::vector<ProductModel::ProductLocalization> rows;
  for (const auto& item : list) {
    ProductModel::ProductLocalization row;
    // Each list entry gives one row, so an entry that is not an object becomes a row of default
    // values.
    if (item.is_object()) engine::json::FromJsonOverwrite(engine::json::Dump(item), row);
    rows.push_back(std::move(row));
  }
  ProductModel::Instance().updateLocalPrice(rows);
}

void SDKMessengerLogic::OnPurchaseConfigDataSucess(std::string text) {
  engine::Debug::Log("OnPurchaseConfigDataSucess : " + text);
  if (PayManager* pay = SDKManager::Instance().payManager.get(); pay && !text.empty())
    pay->OnSeverShopConfigCallback(text, true);
}

void SDKMessengerLogic::OnPurchaseConfigDataFailed(std::string text) {
  engine::Debug::Log("OnPurchaseConfigDataFailed : " + text);
  // A failed configuration is handed on as failed, so it is not marked as the server shop.
  if (PayManager* pay = SDKManager::Instance().payManager.get(); pay && !text.empty())
    pay->OnSeverShopConfigCallback(text, false);
}

void SDKMessengerLogic::OnReplenishOrderLogic(std::string text) { SDKManager::Instance().OnReplenishOrderLogic(text); }

void SDKMessengerLogic::OnFacebookLoginComplete(std::string text) {
  // Login results share the waiting queue with the purchase results, so they also keep their order
  // among each other.
  Later([text] {
    if (ThirdAccountManager* accounts = SDKManager::Instance().thridAccountManager.get())
      accounts->FacebookLoginComplete(text);
  });
}

void SDKMessengerLogic::OnIOSLoginComplete(std::string text) {
  Later([text] {
    if (ThirdAccountManager* accounts = SDKManager::Instance().thridAccountManager.get())
      accounts->AppleIDLoginComplete(text);
  });
}

void SDKMessengerLogic::LogInfo(std::string text) { engine::Debug::Log("安卓: " + text); }
void SDKMessengerLogic::OnPushNoticeCallBack(std::string) { AnalyticInit::EnterGamePushNotice(); }

void SDKMessengerLogic::OnRequestPrivacyTrackCallback(std::string text) {
  engine::Debug::Log("OnRequestPrivacyTrackCallback : " + text);
  // The answer is sent before the close event, so the tracking pop-up's listener is addressed
  // first. The text goes along unchanged, and the listener compares it with "true".
  Orv::EventManager::Instance().DispatchEvent(UserEventType::PRIVACY_SET_UPDATE_EVENT, text);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

// These strings are the names messages are addressed to, so they must match the sender letter by
// letter, including spellings such as "OnPurchaseConfigDataSucess". Each registered method takes
// one text, even where it ignores it; a new message needs a method and an entry here.
void SDKMessengerLogic::Register() {
  engine::RegisterComponent<SDKMessengerLogic>("SDKMessengerLogic")
      .Method("TestCallback", &SDKMessengerLogic::TestCallback)
      .Method("SetServerConfig", &SDKMessengerLogic::SetServerConfig)
      .Method("OnRewardVideoCompletedCallback", &SDKMessengerLogic::OnRewardVideoCompletedCallback)
      .Method("OnRewardVideoFailedCallback", &SDKMessengerLogic::OnRewardVideoFailedCallback)
      .Method("OnPurchaseComplete", &SDKMessengerLogic::OnPurchaseComplete)
      .Method("OnPurchaseFail", &SDKMessengerLogic::OnPurchaseFail)
      .Method("OnPurchaseCancel", &SDKMessengerLogic::OnPurchaseCancel)
      .Method("OnRequestProductsComplete", &SDKMessengerLogic::OnRequestProductsComplete)
      .Method("OnPurchaseConfigDataSucess", &SDKMessengerLogic::OnPurchaseConfigDataSucess)
      .Method("OnPurchaseConfigDataFailed", &SDKMessengerLogic::OnPurchaseConfigDataFailed)
      .Method("OnReplenishOrderLogic", &SDKMessengerLogic::OnReplenishOrderLogic)
      .Method("OnFacebookLoginComplete", &SDKMessengerLogic::OnFacebookLoginComplete)
      .Method("OnIOSLoginComplete", &SDKMessengerLogic::OnIOSLoginComplete)
      .Method("LogInfo", &SDKMessengerLogic::LogInfo)
      .Method("OnPushNoticeCallBack", &SDKMessengerLogic::OnPushNoticeCallBack)
      .Method("OnRequestPrivacyTrackCallback", &SDKMessengerLogic::OnRequestPrivacyTrackCallback);
}
