/*
 * Keeps a saved record of purchases, wheel claims, watched videos and play time, and turns its
 * counts into marketing events for the analytics manager. InitModel loads the record and
 * subscribes to purchase, video and timer events, whose handlers raise the counters. Events leave
 * by two paths: OnFirebaseEvent looks up configured time windows and sends the matching names,
 * while the StandardEvent methods send fixed names at set milestones. InitModel has to run before
 * the others, because it replaces the whole record.
 */
#include "platform/AnalyticsModel.h"

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/UserDataModel.h"
#include "shop/PayEventData.h"

namespace {
// Indexed by the numeric value of FirebaseEventType, so the order must follow the enum. Each name
// needs exactly three parts split by underscores, because GetHourEventList rebuilds the event name
// from them.
const char* const kTypeNames[] = {"completeLevel_h_level", "completeTask_h_task",  "turntableReward_h_reward",
                                  "useProp_h_prop",        "rewardvideo_h_video",  "playtime_h_min",
                                  "getCloth_h_clothes",    "changeCloth_h_clothes"};

Orv::AnalyticManager* Manager() { return SDKManager::Instance().analyticManager.get(); }

// Gives an empty text while there is no native manager; InitModel then leaves InstallVersion empty
// and tries again the next time it runs.
std::string RunningVersion() {
  NativeManager* native = SDKManager::Instance().nativeManager.get();
  return native ? native->GetVersionCode() : std::string();
}
}  // namespace

// The amount is put in as text, so that it is saved with its exact decimal digits and not as a
// rounded double.
std::string AnalyticsVO::ToJson() const {
  engine::json::Value v = engine::json::Value::object();
  v["InstallVersion"] = InstallVersion;
  v["sendEventList"] = sendEventList;
  v["IAP_count"] = IAP_count;
  v["IAP_amount"] = 0;  // placeholder: the exact decimal text goes in below
  v["IAP_999"] = IAP_999;
  v["WheelClaimNum"] = WheelClaimNum;
  v["RewardVideoNum"] = RewardVideoNum;
  v["playtime"] = playtime;
  std::string text = engine::json::Dump(v);
  const std::string slot = "\"IAP_amount\":0";
  // The search relies on Dump writing no space after the colon; otherwise find fails and replace
  // throws. Quotes inside string values are escaped, so an event name cannot match the slot. An
  // amount of 12.99 turns "IAP_amount":0 into "IAP_amount":12.99.
  text.replace(text.find(slot), slot.size(), "\"IAP_amount\":" + IAP_amount.ToString());
  return text;
}

// Members that are missing keep their current value, so a record saved before a field existed
// still loads. On false nothing has been changed.
bool AnalyticsVO::FromJson(const std::string& text) {
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(text, v) || !v.is_object()) return false;
  InstallVersion = engine::json::GetString(v, "InstallVersion", InstallVersion);
  if (v.contains("sendEventList") && v["sendEventList"].is_array()) {
    sendEventList.clear();
    for (const auto& e : v["sendEventList"])
      if (e.is_string()) sendEventList.push_back(e.get<std::string>());
  }
  IAP_count = engine::json::GetInt(v, "IAP_count", IAP_count);
  if (v.contains("IAP_amount") && v["IAP_amount"].is_number())
    IAP_amount = Orv::Decimal::FromDouble(v["IAP_amount"].get<double>());
  IAP_999 = engine::json::GetBool(v, "IAP_999", IAP_999);
  WheelClaimNum = engine::json::GetInt(v, "WheelClaimNum", WheelClaimNum);
  RewardVideoNum = engine::json::GetInt(v, "RewardVideoNum", RewardVideoNum);
  playtime = engine::json::GetInt(v, "playtime", playtime);
  return true;
}

void AnalyticsModel::InitModel() {
  Orv::CallTrace::Record("AnalyticsModel.InitModel");
  // Resetting first keeps values of an earlier record from showing through where the saved text
  // lacks a member.
  analyticsVO = AnalyticsVO{};
  if (auto saved = GetItem(analyticsKey); saved && !saved->empty() && !analyticsVO.FromJson(*saved))
    engine::Debug::LogError("AnalyticsModel: the saved record is not a JSON object; starting afresh");
  // InitModel may run again to reload the record; a second subscription would make one purchase or
  // video count twice.
  if (!listening_) {
    listening_ = true;
    Orv::EventManager& events = Orv::EventManager::Instance();
    events.AddEventListener(Orv::EventManager::EVENT_PURCHASE_COMPLETE,
                            engine::Bind(this, &AnalyticsModel::PurchaseSuccess));
    events.AddEventListener(Orv::EventManager::EVENT_VIDEO_SUCCESS, engine::Bind(this, &AnalyticsModel::VideoSuccess));
    events.AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &AnalyticsModel::TimeUpdate));
  }
  // Filled only once, when the record has no version yet, and saved at once. OnFirebaseEvent
  // compares later runs against it.
  if (analyticsVO.InstallVersion.empty()) {
    analyticsVO.InstallVersion = RunningVersion();
    SaveUserPBData();
  }
}

void AnalyticsModel::SaveUserPBData() {
  if (!analyticsKey.empty()) SaveItem(analyticsKey, analyticsVO.ToJson());
}

// Seconds since registration. Without a user model the registration time counts as 0, so the
// result is the whole time stamp.
int64_t AnalyticsModel::Elapsed() const {
  const auto& user = ObjectManager::GetInstance().userDataModel;
  const int64_t registered = user ? user->getRegisterTime() : 0;
  return Orv::TimeManager::GetTimeStamp(true) - registered;
}

// Finds the configured events whose count equals judgeValue and whose time window is still open.
// The constant's key is the platform prefix plus the type name, and its text is a list such as
// "24;30|48;60", each entry being hours and count. With fbase_playtime_h_min, judgeValue 30 and
// one hour elapsed, the first entry gives "fbase_playtime_24h_30min" and the second is passed over
// because 60 is not 30.
std::vector<std::string> AnalyticsModel::GetHourEventList(EventPlatform platform, FirebaseEventType type,
                                                          int judgeValue) {
  std::vector<std::string> out;
  const int t = static_cast<int>(type);
  // Guards the index into the eight type names.
  if (t < 0 || t > 7) return out;
  if (platform != EventPlatform::Firebase && platform != EventPlatform::Facebook) return out;
  const std::string key = std::string(platform == EventPlatform::Facebook ? "facebook_" : "fbase_") + kTypeNames[t];
  const std::optional<std::string> constant = StaticDataManager::GetInstance().getConfigConstant(key);
  if (!constant || constant->empty()) return out;
  const std::vector<std::string> parts = engine::Strings::Split(key, '_');
  const int64_t elapsed = Elapsed();
  for (const std::string& entry : engine::Strings::Split(*constant, '|')) {
    const std::vector<std::string> hv = engine::Strings::Split(entry, ';');
    if (hv.size() != 2) continue;
    int32_t h = 0, v = 0;
    // A window whose parts are no whole numbers is skipped like a malformed entry.
    if (!engine::Strings::TryParse(engine::Strings::Trim(hv[0]), h) ||
        !engine::Strings::TryParse(engine::Strings::Trim(hv[1]), v))
      continue;
    // The count must match exactly, and the window is closed once the full hours have passed: for
    // 24 hours, 86399 seconds passes and 86400 does not. The 64-bit product keeps a large hour
    // value from overflowing.
    if (v != judgeValue || elapsed >= int64_t{h} * 3600) continue;
    if (parts.size() == 4)
      out.push_back(parts[0] + "_" + parts[1] + "_" + std::to_string(h) + parts[2] + "_" + std::to_string(v) +
                    parts[3]);
  }
  return out;
}

// Returns the names not sent before and adds them to the saved list. With "a" already recorded,
// the input a, b, b returns just b.
std::vector<std::string> AnalyticsModel::RemoveEvent(const std::vector<std::string>& eventList) {
  std::vector<std::string> fresh;
  for (const std::string& name : eventList) {
    bool sent = false;
    for (const std::string& s : analyticsVO.sendEventList) sent |= s == name;
    // Also checks the names picked in this call, so a duplicate in the configuration is not sent
    // twice.
    for (const std::string& s : fresh) sent |= s == name;
    if (!sent) fresh.push_back(name);
  }
  // Returning early avoids rewriting the save when there is nothing new.
  if (fresh.empty()) return {};
  analyticsVO.sendEventList.insert(analyticsVO.sendEventList.end(), fresh.begin(), fresh.end());
  SaveUserPBData();
  return fresh;
}

void AnalyticsModel::OnFirebaseEvent(FirebaseEventType type, int judgeValue) {
  Orv::CallTrace::Record("AnalyticsModel.OnFirebaseEvent(" + engine::NumberFormat::ToString(static_cast<int>(type)) +
                         "," + engine::NumberFormat::ToString(judgeValue) + ")");
  // Reports only while the app still runs the version it was installed with; after an update these
  // events stop.
  if (analyticsVO.InstallVersion != RunningVersion()) {
    engine::Debug::Log("OnFirebaseEvent:不是安装版本-->不打点");
    return;
  }
  const int t = static_cast<int>(type);
  if (t < 0 || t > 7) return;
  std::vector<std::string> f = GetHourEventList(EventPlatform::Firebase, type, judgeValue);
  std::vector<std::string> b = GetHourEventList(EventPlatform::Facebook, type, judgeValue);
  // These two types can be reported again with the same count. Play time, for one, is checked
  // every 30 ticks but divided by 60, so 60 and 90 ticks both give 1, and RemoveEvent lets the
  // name through once.
  if (type == FirebaseEventType::playtime_h_min || type == FirebaseEventType::getCloth_h_clothes) {
    f = RemoveEvent(f);
    b = RemoveEvent(b);
  }
  Orv::AnalyticManager* m = Manager();
  if (!m) return;
  for (const std::string& name : f) {
    m->SendFirebaseEvent(name, "");
    // Names from the Firebase constant go to AppsFlyer as well; Facebook has its own constant and
    // list.
    m->SendAppsFlyerEvent(name, "");
  }
  for (const std::string& name : b) m->SendFacebookEvent(name, "");
}

// The limit includes the full day: 86400 seconds still counts, 86401 does not.
bool AnalyticsModel::in24h() {
  if (Elapsed() < 86401) return true;
  engine::Debug::Log("qvo--不在24h内");
  return false;
}

void AnalyticsModel::StandardEvent_PassStage() {
  Orv::CallTrace::Record("AnalyticsModel.StandardEvent_PassStage");
  GameDataModel* level = ObjectManager::GetInstance().gameDataModel.get();
  Orv::GameDataVO* main = level ? level->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  if (!main) return;
  // The stage is compared for equality, so an event goes out only if this runs while the main line
  // stands at exactly 5, 25 or 31.
  const char* name = main->stage == 5    ? "fb_mobile_tutorial_completion"
                     : main->stage == 25 ? "fb_mobile_achievement_unlocked"
                     : main->stage == 31 ? "fb_mobile_content_view"
                                         : nullptr;
  // The name is tested first, so the "not within 24h" log line appears only when there was an
  // event to send.
  if (name && in24h())
    if (Orv::AnalyticManager* m = Manager()) m->FacebookStandardEvent(name);
}

void AnalyticsModel::StandardEvent_wheelClaim() {
  // The claim is counted and saved whatever the time; only the first and second claims have an
  // event, and only within the first day.
  ++analyticsVO.WheelClaimNum;
  SaveUserPBData();
  const char* name = analyticsVO.WheelClaimNum == 1   ? "fb_mobile_rate"
                     : analyticsVO.WheelClaimNum == 2 ? "fb_mobile_level_achieved"
                                                      : nullptr;
  if (name && in24h())
    if (Orv::AnalyticManager* m = Manager()) m->FacebookStandardEvent(name);
}

void AnalyticsModel::PurchaseSuccess(int, const engine::EventData& val) {
  if (val.kind() != engine::EventData::Kind::String) return;
  PayEventData result;
  if (!result.FromJsonOverwrite(val.AsString())) return;
  // Restored purchases, marked by a reStored other than "0", are left out so that they do not
  // raise the count or the amount again. The has-flags are tested before the parts they cover are
  // read.
  if (!result.isSuccess || !result.hasPayCallbackData || result.payCallbackData.reStored != "0" || !result.hasShopVO)
    return;
  StandardEvent_IAP(result.shopVO.price, result.shopVO.price_amount_micros, result.shopVO.currencyCode,
                    result.shopVO.payId);
}

void AnalyticsModel::StandardEvent_IAP(const std::string& price, float localPrice, const std::string& currencyCode,
                                       const std::string& payId) {
  // The price is parsed as a decimal so that sums stay exact. A price that cannot be parsed adds 0
  // to the amount, but the purchase still counts and is still logged.
  const std::optional<Orv::Decimal> paid = Orv::Decimal::Parse(price);
  if (!paid) engine::Debug::LogError("AnalyticsModel: the price '" + price + "' is not a decimal number; counted as 0");
  ++analyticsVO.IAP_count;
  analyticsVO.IAP_amount = analyticsVO.IAP_amount + paid.value_or(Orv::Decimal{});
  Orv::AnalyticManager* m = Manager();
  if (m) m->LogPurchaseEvent(localPrice, currencyCode, payId);
  if (analyticsVO.IAP_count == 1 && m) m->FacebookStandardEvent("fb_mobile_add_payment_info");
  const std::optional<std::string> constant = StaticDataManager::GetInstance().getConfigConstant("FBPurchaseNum");
  std::optional<Orv::Decimal> threshold = constant ? Orv::Decimal::Parse(*constant) : std::nullopt;
  // Used when the constant is missing or is not a decimal, so the threshold has a value when it is
  // read below.
  if (!threshold) threshold = Orv::Decimal::Parse("9.99");
  // The total must exceed the threshold. With 9.99, two purchases of 4.99 make 9.98 and send
  // nothing; a third makes 14.97 and sends the event. IAP_999 then stays set, so later purchases
  // do not repeat it.
  if (analyticsVO.IAP_amount > *threshold && !analyticsVO.IAP_999) {
    if (m) m->FacebookStandardEvent("fb_mobile_complete_registration");
    analyticsVO.IAP_999 = true;
  }
  // Saved last, so that count, amount and flag are written together.
  SaveUserPBData();
}

void AnalyticsModel::VideoSuccess(int, const engine::EventData&) {
  ++analyticsVO.RewardVideoNum;
  SaveUserPBData();
  // The counter grows by one per video, so each configured count is met once and needs no check
  // against the sent list.
  OnFirebaseEvent(FirebaseEventType::rewardvideo_h_video, analyticsVO.RewardVideoNum);
}

void AnalyticsModel::TimeUpdate(int, const engine::EventData&) {
  ++analyticsVO.playtime;
  // Saving and reporting wait for every 30th tick, so the record is not rewritten and the
  // constants are not searched on each tick.
  if (++TimeCount < 30) return;
  TimeCount = 0;
  SaveUserPBData();
  // Integer division rounds down: 119 ticks give 1, 120 give 2. As checks come 30 ticks apart, no
  // whole value is skipped.
  OnFirebaseEvent(FirebaseEventType::playtime_h_min, analyticsVO.playtime / 60);
}
