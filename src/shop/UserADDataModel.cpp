#include "shop/UserADDataModel.h"

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/DateTime.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "shop/ShopDataMode.h"

namespace {

constexpr const char* kAdsLog = "UserADDataModel: ";

// The constant's text when present and not empty.
std::optional<std::string> AdsConstant(const char* key) {
  std::optional<std::string> v = StaticDataManager::GetInstance().getConfigConstant(key);
  if (!v || v->empty()) return std::nullopt;
  return v;
}

int AdsConstantInt(const char* key, int fallback) {
  std::optional<std::string> v = AdsConstant(key);
  int32_t n = 0;
  if (!v) return fallback;
  if (!engine::Strings::TryParse(*v, n)) {
    engine::Debug::LogError(std::string(kAdsLog) + "the constant " + key + " is not a number: '" + *v + "'");
    return fallback;
  }
  return n;
}

int64_t AdsNow() { return Orv::TimeManager::GetTimeStamp(true); }

int AdsMainStage() {
  Orv::GameDataVO* vo = ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  return vo ? vo->stage : 0;
}

void AdsRefusal(const std::string& why) { engine::Debug::Log(std::string(kAdsLog) + why); }

}  // namespace

void UserADDataModel::InitModel() {
  Orv::CallTrace::Record("UserADDataModel.InitModel");
  userADDataVO = UserADDataVO();
  const std::optional<std::string> saved = GetItem(std::string(userKey));
  if (saved && !saved->empty() && !userADDataVO.FromJsonOverwrite(*saved))
    engine::Debug::LogError(std::string(kAdsLog) + "the saved record " + userKey + " cannot be read; defaults kept");
  JudgeVideoCount();
}

void UserADDataModel::SaveUserData() { SaveItem(std::string(userKey), userADDataVO.ToJson()); }

// ---- coin-video allowance

void UserADDataModel::JudgeVideoCount() {
  const std::string today = Orv::TimeManager::GetTodayDayID();
  if (today == userADDataVO.dateString) return;
  userADDataVO.dateString = today;
  userADDataVO.dateVideoCount = AdsConstantInt("ADVideoCountMax", 10);
  SaveUserData();
}

void UserADDataModel::ChangeVideoCount(int add) {
  userADDataVO.dateVideoCount += add;
  SaveUserData();
}

// ---- booster offer

void UserADDataModel::ChangeADItemStatus(ADItemStatus status) {
  const bool offer = status == ADItemStatus::Lightning || status == ADItemStatus::Finger || status == ADItemStatus::Hint;
  if (offer && userADDataVO.currADItemStatus != ADItemStatus::None) return;
  userADDataVO.currADItemStatus = status;
  SaveUserData();
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::UPDATE_ADITEM);
}

bool UserADDataModel::JudgeADItemCoin() {
  ObjectManager& m = ObjectManager::GetInstance();
  const int coins = m.itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin));
  StaticDataManager& s = StaticDataManager::GetInstance();
  for (EItemID id : {EItemID::Lightning, EItemID::Finger, EItemID::Hint})
    if (coins >= s.GetPriceByGameItem(static_cast<int>(id))) return false;
  return true;
}

bool UserADDataModel::JudgeADItemCont() {
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  for (EItemID id : {EItemID::Lightning, EItemID::Finger, EItemID::Hint})
    if (items.GetItemNum(static_cast<int>(id)) > 0) return false;
  return true;
}

void UserADDataModel::JudgeADItem(int errorNum) {
  if (!JudgeADItemCoin() || !JudgeADItemCont()) return;
  if (errorNum >= AdsConstantInt("ADLightningErrorNum", 10))
    ChangeADItemStatus(ADItemStatus::Lightning);
  else if (useItemID == EItemID::Hint)
    ChangeADItemStatus(ADItemStatus::Hint);
  else if (useItemID == EItemID::Finger)
    ChangeADItemStatus(ADItemStatus::Finger);
}

// ---- ad-free time

bool UserADDataModel::IsADRemoved() const {
  if (GameConst::GAME_MODE != GameConstMode::RELEASE && userADDataVO.isDebugADRemoved) return true;
  if (userADDataVO.adRemovedTimestamp == -1) return true;
  return userADDataVO.adRemovedTimestamp >= AdsNow();
}

void UserADDataModel::SetRemovedTimestamp(int64_t times) {
  userADDataVO.adRemovedTimestamp = times;
  engine::Debug::Log(std::string(kAdsLog) + "ad-free until " + engine::NumberFormat::ToString(times));
  SaveUserData();
}

void UserADDataModel::SetADRemoved(bool isADRemoved) {
  userADDataVO.isDebugADRemoved = isADRemoved;
  SaveUserData();
}

// ---- interstitials

bool UserADDataModel::IsInterstitialCD() {
  if (IsADRemoved()) return false;
  if (std::optional<std::string> sw = AdsConstant("InterstitialCDSwitch"); sw && *sw == "0") return false;
  const std::optional<std::string> config = AdsConstant("InterstitialCDConfig");
  if (!config) return true;
  const int stage = AdsMainStage();
  int chosenThreshold = 0;
  int64_t chosenSeconds = -1;
  for (const std::string& entry : engine::Strings::Split(*config, '|')) {
    const std::vector<std::string> parts = engine::Strings::Split(entry, ';');
    if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) continue;
    int32_t threshold = 0, seconds = 0;
    if (!engine::Strings::TryParse(parts[0], threshold) || !engine::Strings::TryParse(parts[1], seconds)) {
      engine::Debug::LogError(std::string(kAdsLog) + "InterstitialCDConfig has an unreadable band '" + entry + "'");
      continue;
    }
    if (threshold <= stage && threshold > chosenThreshold) {
      chosenThreshold = threshold;
      chosenSeconds = seconds;
    }
  }
  if (chosenSeconds < 0) return false;
  return AdsNow() - userADDataVO.interstitialTimestamp >= chosenSeconds;
}

void UserADDataModel::SetInterstitialTimestamp(int64_t timestamp) {
  userADDataVO.interstitialTimestamp = timestamp;
  SaveUserData();
}

int UserADDataModel::TodayDayNumber() {
  int32_t d = 0;
  if (!engine::Strings::TryParse(Orv::TimeManager::GetTodayDayID(), d)) return 0;
  return d;
}

void UserADDataModel::SetCurDayInterstitialCount() {
  std::vector<int32_t>& c = userADDataVO.todayInterstitialCount;
  c.resize(2, 0);  // a damaged save may hold fewer
  const int today = TodayDayNumber();
  if (today != c[0]) {
    c[0] = today;
    c[1] = 0;
  }
  c[1] += 1;
  SaveUserData();
}

int UserADDataModel::GetCurDayInterstitialCount() const {
  const std::vector<int32_t>& c = userADDataVO.todayInterstitialCount;
  if (c.size() < 2 || c[0] != TodayDayNumber()) return 0;
  return c[1];
}

// ---- remove-ads offers

int UserADDataModel::InterstitialThreshold(int later) {
  const int64_t registered = ObjectManager::GetInstance().userDataModel->userDataVo.lastRegisterTime;
  const Orv::DateTime day = Orv::DateTime::UnixEpoch().AddSeconds(registered).ToLocalTime();
  const Orv::DateTime now = Orv::DateTime::Now();
  const bool registeredToday = day.Year() == now.Year() && day.Month() == now.Month() && day.Day() == now.Day();
  return registeredToday ? 1 : later;
}

bool UserADDataModel::JudgeIsPopRemoveAdsBoard() {
  if (IsADRemoved()) return false;
  if (CanShowLimitedNoAdsIcon()) {
    AdsRefusal("no remove-ads offer while the limited gift runs");
    return false;
  }
  if (Orv::TimeManager::GetTodayDayID() == userADDataVO.noAdsPopDayID) {
    AdsRefusal("the remove-ads offer was already shown today");
    return false;
  }
  if (!ObjectManager::GetInstance().shopDataModel->GetRemovedAdProduct()) {
    AdsRefusal("no remove-ads product in the catalogue");
    return false;
  }
  const int need = InterstitialThreshold(AdsConstantInt("NoADconfig", 5));
  if (GetCurDayInterstitialCount() < need) {
    AdsRefusal("too few interstitials today for the remove-ads offer");
    return false;
  }
  return true;
}

bool UserADDataModel::CanShowLimitedNoAdsIcon() {
  if (userADDataVO.adRemovedTimestamp != 0 || IsADRemoved()) return false;
  const int64_t close = userADDataVO.noAdsLimitedGiftCloseTime;
  if (close <= 0 || close < AdsNow()) return false;
  return ObjectManager::GetInstance().shopDataModel->GetLimitedRemovedAdProduct() != nullptr;
}

bool UserADDataModel::CanPopLimitedNoAdsView(bool onlyJudgeOpenGift) {
  if (userADDataVO.adRemovedTimestamp != 0) {
    AdsRefusal("limited gift: ad removal was obtained before");
    return false;
  }
  if (IsADRemoved()) {
    AdsRefusal("limited gift: the player is ad-free");
    return false;
  }
  const int64_t close = userADDataVO.noAdsLimitedGiftCloseTime;
  const int64_t now = AdsNow();
  if (close > 0 && close < now) {
    AdsRefusal("limited gift: its time is over");
    return false;
  }
  if (Orv::TimeManager::GetTodayDayID() == userADDataVO.limitedNoAdsGiftPopDayID) {
    AdsRefusal("limited gift: already shown today");
    return false;
  }
  if (!ObjectManager::GetInstance().shopDataModel->GetLimitedRemovedAdProduct()) {
    AdsRefusal("limited gift: no product of its kind");
    return false;
  }
  const std::string config = AdsConstant("NoADPackconfig").value_or("40;5");
  const std::vector<std::string> parts = engine::Strings::Split(config, ';');
  int32_t minStage = 40, later = 5;
  if (parts.size() < 2 || !engine::Strings::TryParse(parts[0], minStage) || !engine::Strings::TryParse(parts[1], later)) {
    engine::Debug::LogError(std::string(kAdsLog) + "NoADPackconfig is not a stage and a count: '" + config + "'");
    minStage = 40;
    later = 5;
  }
  if (AdsMainStage() < minStage) {
    AdsRefusal("limited gift: the stage is below " + engine::NumberFormat::ToString(minStage));
    return false;
  }
  if (GetCurDayInterstitialCount() < InterstitialThreshold(later)) {
    AdsRefusal("limited gift: too few interstitials today");
    return false;
  }
  if (onlyJudgeOpenGift) return true;
  if (!(now < close)) {
    AdsRefusal("limited gift: not running");
    return false;
  }
  return true;
}

void UserADDataModel::OpenNoAdsLimitedGiftView() {
  if (userADDataVO.adRemovedTimestamp != 0 || userADDataVO.noAdsLimitedGiftCloseTime > 0) return;
  const ShopVO* gift = ObjectManager::GetInstance().shopDataModel->GetLimitedRemovedAdProduct();
  if (!gift) return;
  userADDataVO.noAdsLimitedGiftCloseTime = AdsNow() + gift->timer;
  SaveUserData();
}

void UserADDataModel::RecordTodayPopAdsView(int viewID) {
  if (viewID == REMOVE_ADS_LimitedGift)
    userADDataVO.limitedNoAdsGiftPopDayID = Orv::TimeManager::GetTodayDayID();
  else if (viewID == REMOVE_ADS)
    userADDataVO.noAdsPopDayID = Orv::TimeManager::GetTodayDayID();
  SaveUserData();
}
