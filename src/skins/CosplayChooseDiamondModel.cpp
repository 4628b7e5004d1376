/*
 * Decides whether the diamond gift may be offered, runs its timed period and counts the periods
 * started per day. InitModel loads the saved state and the configured limits.
 * CosplayDiamondGiftIsOpen only answers whether a period may start; OpenNewDiamondActivity starts
 * one and saves it, and GetStatus compares the saved times with the clock and clears them after
 * the end.
 */
#include "skins/CosplayChooseDiamondModel.h"

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"

namespace {
int DiamondGiftToday() { return engine::Strings::ToInt(Orv::TimeManager::GetTodayDayID()); }
}  // namespace

CosplayChooseDiamondModel::CosplayChooseDiamondModel() = default;
CosplayChooseDiamondModel::~CosplayChooseDiamondModel() = default;

void CosplayChooseDiamondModel::InitModel() {
  Orv::CallTrace::Record("CosplayChooseDiamondModel.InitModel");
  // Defaults come first and the save is parsed into a separate object, so a missing or unreadable
  // save leaves clean defaults rather than half-filled data.
  userCosplayDiamondModelData = CosplayChooseDiamondModelDataVO();
  const std::optional<std::string> saved = GetItem(cacheDataKey);
  if (saved && !saved->empty()) {
    CosplayChooseDiamondModelDataVO read;
    if (read.FromJsonOverwrite(*saved)) userCosplayDiamondModelData = std::move(read);
  }
  ReadConfig();
}

void CosplayChooseDiamondModel::ReadConfig() {
  // Zeroed first so that a malformed value leaves everyDayOpenCount at 0, and no count is below 0,
  // which keeps the offer shut. The default "10|240|1|1" means from stage 10, below 240 diamonds,
  // advert box kept, one period a day.
  openLimitLevel = diamondLimitValue = adRewardIsShow = everyDayOpenCount = 0;
  const std::string value = StaticDataManager::GetInstance().getConfigConstant("CosplayDiamondGift", kDefaultConfig);
  const std::vector<std::string> parts = engine::Strings::Split(value, '|');
  if (parts.size() != 4) {
    engine::Debug::LogError("ConfigConstant: \"CosplayDiamondGift\" is \"" + value +
                            "\", not four numbers joined by '|'; the skin chooser's diamond gift stays off");
    return;
  }
  openLimitLevel = engine::Strings::ToInt(parts[0]);
  diamondLimitValue = engine::Strings::ToInt(parts[1]);
  adRewardIsShow = engine::Strings::ToInt(parts[2]);
  everyDayOpenCount = engine::Strings::ToInt(parts[3]);
}

void CosplayChooseDiamondModel::SaveUserData() { SaveItem(cacheDataKey, userCosplayDiamondModelData.ToJson()); }

const ShopVO* CosplayChooseDiamondModel::GetCurDinmondProduct() {
  // The first product found is kept as an own copy, so the returned pointer is valid until
  // ResetDinmondProduct. A failed lookup is not remembered and is tried again on the next call.
  if (curDiamondPro) return curDiamondPro.get();
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  if (!shop) return nullptr;
  std::vector<ShopVO> list = shop->GetShopListByProductType(static_cast<int>(ProductType::COSPLAYCHOSE_GIFT));
  if (list.empty()) return nullptr;
  curDiamondPro = std::make_unique<ShopVO>(std::move(list.front()));
  return curDiamondPro.get();
}

void CosplayChooseDiamondModel::ResetDinmondProduct() { curDiamondPro.reset(); }

int CosplayChooseDiamondModel::GetTodayOpenCount() const {
  // A counter stored on another day counts as 0 here without being rewritten;
  // OpenNewDiamondActivity replaces it.
  const std::vector<int32_t>& c = userCosplayDiamondModelData.todayInterstitialCount;
  return c.size() == 2 && c[0] == DiamondGiftToday() ? c[1] : 0;
}

bool CosplayChooseDiamondModel::CosplayDiamondGiftIsOpen() {
  if (!GetCurDinmondProduct()) return false;
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* line = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  if (!line || line->stage < openLimitLevel) return false;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items || items->GetItemNum(1004) >= diamondLimitValue) return false;
  return GetTodayOpenCount() < everyDayOpenCount;
}

// Does not check the limits itself, so ask CosplayDiamondGiftIsOpen first. Without a product
// nothing is counted or saved.
void CosplayChooseDiamondModel::OpenNewDiamondActivity() {
  Orv::CallTrace::Record("CosplayChooseDiamondModel.OpenNewDiamondActivity");
  const ShopVO* product = GetCurDinmondProduct();
  if (!product) return;
  std::vector<int32_t>& c = userCosplayDiamondModelData.todayInterstitialCount;
  const int today = DiamondGiftToday();
  if (c.size() != 2 || c[0] != today) c = {today, 0};
  ++c[1];
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  userCosplayDiamondModelData.startTime = now;
  userCosplayDiamondModelData.endTime = now + product->timer;
  SaveUserData();
}

void CosplayChooseDiamondModel::ClearOldActivityData() {
  userCosplayDiamondModelData.startTime = 0;
  userCosplayDiamondModelData.endTime = 0;
  SaveUserData();
}

// Asking can change the state: an expired period is cleared and saved, so END is returned once and
// NONE afterwards. With start 1000 and end 1600, 1599 gives PLAYING, 1600 gives END and the next
// call NONE.
ActivityStatus CosplayChooseDiamondModel::GetStatus() {
  if (!StaticDataManager::GetInstance().IsLoadFinish()) return ActivityStatus::NONE;
  const CosplayChooseDiamondModelDataVO& d = userCosplayDiamondModelData;
  if (d.startTime == 0 && d.endTime == 0) return ActivityStatus::NONE;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  if (now < d.endTime) return now < d.startTime ? ActivityStatus::NONE : ActivityStatus::PLAYING;
  ClearOldActivityData();
  return ActivityStatus::END;
}

int64_t CosplayChooseDiamondModel::GetCountDownTime(ActivityStatus status) {
  // Resolving the status here can use up that single END. A PLAYING passed in is taken as given,
  // so it must be current.
  if (status == ActivityStatus::DEFAULE_PARAM) status = GetStatus();
  if (status != ActivityStatus::PLAYING) return 0;
  return userCosplayDiamondModelData.endTime - Orv::TimeManager::GetTimeStamp(true);
}
