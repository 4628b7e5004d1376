/*
 * Runs a conversion event from its phases and settlement to the saved milestone progress. Settings
 * arrive as parameter texts; the getters parse them on demand and keep the outcome until
 * ClearOldActivityData drops it for the next period. Progress lives in modelDataVO, which
 * InitModelChild loads under saveDataKey, so the key has to be set before InitModel runs;
 * SetUnLockNum and SetRewardState write it back at once. GetStatus ties the parts together: after
 * the show time it asks GetOverSettlement whether leftover currency still converts, and that
 * decides between REWARD and END.
 */
#include "activities/CommonConversionBaseModel.h"

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "player/ItemDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"
#include "skins/CosplayDataModel.h"

namespace {
// The parse result is ignored, so callers get a plain number and no word about unreadable text.
int32_t ConversionInt(const std::string& text) {
  int32_t value = 0;
  engine::Strings::TryParse(text, value);
  return value;
}
}  // namespace

// Unregisters only what InitModel registered, and only while the event manager still exists, since
// at shutdown it may be gone before this model.
CommonConversionBaseModel::~CommonConversionBaseModel() {
  if (!sceneListening_ || !engine::Singleton<Orv::EventManager>::Exists()) return;
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::SCENE_CLICK_EVENT,
                                                    engine::Bind(this, &CommonConversionBaseModel::EventOnTouchMould));
}

// A derived model must have set m_HaveSceneListener by now, because it is read only here. The
// sceneListening_ flag keeps a repeated call from adding the listener twice.
void CommonConversionBaseModel::InitModel() {
  ActivityBaseDataModel::InitModel();
  InitModelChild();
  if (m_HaveSceneListener && !sceneListening_) {
    Orv::EventManager::Instance().AddEventListener(UserEventType::SCENE_CLICK_EVENT,
                                                   engine::Bind(this, &CommonConversionBaseModel::EventOnTouchMould));
    sceneListening_ = true;
  }
}

void CommonConversionBaseModel::InitData() { SetSaveDataKey(activityTypeId); }

// Type id "12" gives "DATA_KEY_CONVERSION_12". An empty id keeps the key that was set before.
void CommonConversionBaseModel::SetSaveDataKey(const std::string& typeId) {
  if (!typeId.empty()) saveDataKey = saveDataBaseKey + typeId;
  engine::Debug::Log("CommonConversionBaseModel: progress key \"" + saveDataKey + "\"");
}

const std::string& CommonConversionBaseModel::GetSaveDataKey() const {
  engine::Debug::Log("CommonConversionBaseModel: progress key \"" + saveDataKey + "\"");
  return saveDataKey;
}

// Without a key, without stored text or with text that does not parse, modelDataVO stays as it
// was.
void CommonConversionBaseModel::InitModelChild() {
  if (saveDataKey.empty()) return;
  const std::string stored = GetItem(saveDataKey).value_or("");
  if (stored.empty()) return;
  if (auto data = CommonConversionBaseData::FromStoredJson(stored, saveDataKey)) modelDataVO = std::move(*data);
}

// Clearing comes first so that nothing parsed from the previous period's parameters answers for
// the new record.
void CommonConversionBaseModel::InitNewActivityData(const ActivityVO& record) {
  ClearOldActivityData();
  InitCommonDataCoverage(record);
  modelDataVO = CommonConversionBaseData();
}

// The base's end analytics of this hook are not sent for conversion events.
void CommonConversionBaseModel::ClearOldActivityData() {
  // Empty text, a reset optional and -1 all mean "not parsed yet" to the getters, so the next call
  // reads the parameters again. The reset also ends the life of the list that getRewardItemList
  // handed out by reference.
  m_SettlementReward.clear();
  m_SettlementRewardList.reset();
  m_GiftId = -1;
  m_Ratio.clear();
  m_RewardItemList.reset();
  modelDataVO = CommonConversionBaseData();
}

void CommonConversionBaseModel::SaveUserPBData() {
  ActivityBaseDataModel::SaveUserPBData();
  WriteProgress();
}

void CommonConversionBaseModel::WriteProgress() {
  if (!saveDataKey.empty()) SaveItem(saveDataKey, modelDataVO.ToStoredJson());
}

// A record other than the held one is overdue once its end time has passed. The held one lasts at
// least through its show time, and after that gives way only if another listed record is running
// now. With show time 200 and now 250, it stays unless some other record spans 250; this leaves
// time to convert leftover currency.
bool CommonConversionBaseModel::CheckIsOverdue(const ActivityVO& record, const std::vector<ActivityVO>& list) {
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  if (!HoldsPeriod() || activityDataVo.activitySoleId != record.id) return record.endTime < now;
  if (activityDataVo.showTime >= now || list.size() <= 1) return false;
  for (const ActivityVO& other : list)
    if (other.id != record.id && other.beginTime <= now && now <= other.endTime) return true;
  return false;
}

// Asking for the status can change the model: past the show time with nothing left to convert,
// this call itself stops the activity. CheckOpen, GetCountDownShow and GetSettlementAddItemVoData
// come through here too. Before the begin time no branch applies and the last stored status is
// returned.
ActivityStatus CommonConversionBaseModel::GetStatus(bool judgeLoadFinish) {
  if (judgeLoadFinish && !StaticDataManager::GetInstance().IsLoadFinish(false)) return ActivityStatus::NONE;
  const ActivityDataVO& p = activityDataVo;
  if (p.beginTime <= 0) return ActivityStatus::NONE;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  // Both ends are inclusive, so at exactly endTime the event is still PLAYING and SHOW starts just
  // after it.
  if (p.beginTime <= now && now <= p.endTime) {
    activityStatus = ActivityStatus::PLAYING;
  } else if (now >= p.endTime && now <= p.showTime) {
    activityStatus = ActivityStatus::SHOW;
  } else if (now > p.showTime) {
    // The count rounds up, so a single leftover unit is enough to keep the event in REWARD when a
    // ratio is set.
    if (GetOverSettlement().num < 1) {
      activityStatus = ActivityStatus::END;
      StopActivity("", false);
    } else {
      activityStatus = ActivityStatus::REWARD;
    }
  }
  return activityStatus;
}

bool CommonConversionBaseModel::CheckOpen() {
  const ActivityStatus status = GetStatus(true);
  return status == ActivityStatus::PLAYING || status == ActivityStatus::SHOW || status == ActivityStatus::REWARD;
}

// Strings come back without quotes and other values as their JSON text, so 305 and "305" both read
// as 305 and the parsers need not care how the server typed a value.
std::string CommonConversionBaseModel::GetParametersProperty(const std::string& key) const {
  if (key.empty() || !activityDataVo.parameters || !activityDataVo.parameters->is_object()) return "";
  const auto it = activityDataVo.parameters->find(key);
  if (it == activityDataVo.parameters->end() || it->is_null()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

// The text is a list of "count,lower|upper" entries split by semicolons. From "5,1|10;8,11" level
// 7 earns 5, and level 12 earns 8 because a missing upper limit stays -1 and leaves the range
// open. While PLAYING the result carries the currency id even if no range matches; its count is
// then 0.
ItemVO CommonConversionBaseModel::GetSettlementAddItemVoData(int32_t levelNum) {
  // Parsed on the first use that finds the text; until then there is nothing to match.
  if (!m_SettlementRewardList) {
    const std::string text = GetParametersProperty("ClearanceReward");
    if (!text.empty()) {
      std::vector<CommonConversionSettlementReward> list;
      for (const std::string& entry : engine::Strings::Split(text, ';')) {
        const auto parts = engine::Strings::Split(entry, ',');
        CommonConversionSettlementReward reward;
        reward.rewardNum = ConversionInt(parts[0]);
        if (parts.size() > 1 && !parts[1].empty()) {
          const auto range = engine::Strings::Split(parts[1], '|');
          reward.limitLower = ConversionInt(range[0]);
          if (range.size() > 1) reward.limitUpper = ConversionInt(range[1]);
        }
        list.push_back(reward);
      }
      m_SettlementReward = text;
      m_SettlementRewardList = std::move(list);
    }
  }
  ItemVO result(0, 0);
  if (GetStatus(true) != ActivityStatus::PLAYING) return result;
  result.id = GetConversionCurrencyId();
  if (!m_SettlementRewardList) return result;
  for (const auto& entry : *m_SettlementRewardList) {
    // An entry without a range has both limits at -1 and fails both tests: the open form needs a
    // lower limit of 0 or more, the closed form an upper one.
    const bool fromOn = entry.limitLower >= 0 && entry.limitUpper == -1;
    const bool matches = fromOn ? levelNum >= entry.limitLower
                                : entry.limitUpper >= 0 && entry.limitLower <= levelNum && levelNum <= entry.limitUpper;
    if (matches) {
      // The first matching entry wins, so the order of overlapping ranges in the text matters.
      result.num = entry.rewardNum;
      break;
    }
  }
  return result;
}

// "Ratio" reads "units|item id". The text is remembered only when it has both parts; otherwise
// each call looks it up again. Holding no currency gives a count of 0, which is what lets
// GetStatus end the event.
ItemVO CommonConversionBaseModel::GetOverSettlement() {
  if (m_Ratio.empty()) {
    const std::string ratio = GetParametersProperty("Ratio");
    const auto parts = engine::Strings::Split(ratio, '|');
    if (parts.size() >= 2) {
      m_OverRatio = ConversionInt(parts[0]);
      m_OverItemId = ConversionInt(parts[1]);
      m_Ratio = ratio;
    }
  }
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  const int64_t amount = items ? items->GetItemNum(GetConversionCurrencyId()) : 0;
  if (m_OverItemId <= 0 || m_OverRatio <= 0) return ItemVO(0, 0);
  // Every started ratio counts: 25 units at ten per item give 3.
  return ItemVO(m_OverItemId, static_cast<int32_t>((amount + m_OverRatio - 1) / m_OverRatio));
}

// A count-down of exactly 0 is still shown; only a negative one yields the empty text that makes
// UpdateIconViewUI hide the icon.
std::string CommonConversionBaseModel::GetCountDownShow() {
  const ActivityStatus status = GetStatus(true);
  if (status == ActivityStatus::PLAYING) {
    const int64_t left = GetCountDown(ActivityStatus::PLAYING);
    return left >= 0 ? TimeUtils::GetTimeFormat(left) : "";
  }
  if (status == ActivityStatus::SHOW || status == ActivityStatus::REWARD)
    return LocalizedLang::GetUIValueByKey(LangTypeKey::Level_Done);
  return "";
}

// This only ever hides the object; making it visible again is left to the caller.
void CommonConversionBaseModel::UpdateIconViewUI(engine::GameObject* object, engine::Text* text) {
  if (!object || !text) return;
  const std::string shown = GetCountDownShow();
  if (shown.empty())
    object->SetActive(false);
  else
    text->set_text(shown);
}

// A missing "Shopid" is not remembered, so the id is picked up once the parameters contain it.
int32_t CommonConversionBaseModel::GetGiftDataId() {
  if (m_GiftId != -1) return m_GiftId;
  const std::string id = GetParametersProperty("Shopid");
  if (id.empty()) return -1;
  m_GiftId = ConversionInt(id);
  return m_GiftId;
}

const ShopVO* CommonConversionBaseModel::GetGiftProduct() {
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  if (!shop) return nullptr;
  return shop->GetShopVOById(GetGiftDataId(), [](const ShopVO& product) {
    return !ProductModel::Instance().isProductPurchasedByShopId(product.id);
  });
}

// Entries read "kind|id|count|need". An empty config is cached as an empty list as well, so
// calling this before the period's parameters are in place fixes an empty row until the next
// clear.
const std::vector<CommonConversionRewardItem>& CommonConversionBaseModel::getRewardItemList() {
  if (m_RewardItemList) return *m_RewardItemList;
  std::vector<CommonConversionRewardItem> list;
  const std::string config = GetParametersProperty("RewardConfig");
  if (!config.empty()) {
    for (const std::string& entry : engine::Strings::Split(config, ';')) {
      const auto parts = engine::Strings::Split(entry, '|');
      if (parts.size() < 4) {
        engine::Debug::LogError("CommonConversionBaseModel: activity " + activityTypeId +
                                " has a RewardConfig entry without kind|id|count|need, skipped: \"" + entry + "\"");
        continue;
      }
      const int32_t kind = ConversionInt(parts[0]), id = ConversionInt(parts[1]), count = ConversionInt(parts[2]);
      CommonConversionRewardItem item;
      // The index counts accepted entries only, so a skipped one leaves no gap but moves its
      // successors down. Saved reward states use these indices.
      item.rewardIdx = static_cast<int32_t>(list.size());
      // For kind 2 the third number goes in as the skin's extra value and the count is fixed at 1;
      // GetUnLockCosplayNum later looks the skin up by id and that value.
      item.rewardItem = kind == 2 ? ItemRewardVO(id, 1, ItemRewardType::Cosplay, count) : ItemRewardVO(id, count);
      item.needNum = ConversionInt(parts[3]);
      list.push_back(item);
    }
  }
  m_RewardItemList = std::move(list);
  return *m_RewardItemList;
}

// Adds to the count rather than replacing it: with 2 unlocked, passing 1 stores 3. The sum is not
// checked against the length of the row.
void CommonConversionBaseModel::SetUnLockNum(int32_t addNum) {
  modelDataVO.m_UnLockNum += addNum;
  WriteProgress();
}

// Counts the row's skins the player owns by any route, not just those claimed here; without the
// skin model the count is 0.
int32_t CommonConversionBaseModel::GetUnLockCosplayNum() {
  CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get();
  int32_t owned = 0;
  for (const auto& item : getRewardItemList())
    if (item.rewardItem.itemType == ItemRewardType::Cosplay && skins &&
        !skins->isCosplayLock(item.rewardItem.id, item.rewardItem.itemValue))
      ++owned;
  return owned;
}

void CommonConversionBaseModel::SetRewardState(int32_t idx, int32_t state) {
  modelDataVO.m_RewardStateDic[idx] = state;
  WriteProgress();
}

// A stored 0 counts as no entry. With 3 unlocked and nothing stored, index 2 is claimable and
// index 3 locked.
int32_t CommonConversionBaseModel::GetRewardState(int32_t idx) const {
  const auto it = modelDataVO.m_RewardStateDic.find(idx);
  if (it != modelDataVO.m_RewardStateDic.end() && it->second != 0) return it->second;
  return idx < modelDataVO.m_UnLockNum ? 1 : 0;
}

// With 3 unlocked and only index 0 claimed, index 1 gives 1 and index 2 gives 3, which enforces
// claiming in order. Index 0 has no predecessor and keeps its plain state.
int32_t CommonConversionBaseModel::GetCurrentCanClamState(int32_t idx, int32_t maxCount, bool isOnly) const {
  const int32_t state = GetRewardState(idx);
  if (idx > 0 && idx < maxCount && isOnly && state != 0 && GetRewardState(idx - 1) != 2) return 3;
  return state;
}

// Finds the first milestone that is claimable or locked, passing over claimed (2) and waiting (3)
// ones. The result is also 0 when none is found, so 0 alone does not prove that the first one is
// open.
int32_t CommonConversionBaseModel::GetCurrentCanClamIdx(int32_t maxCount) const {
  for (int32_t idx = 0; idx < maxCount; ++idx)
    if (GetCurrentCanClamState(idx, maxCount, true) < 2) return idx;
  return 0;
}

// The number unlocked is also the index of the next milestone: with 2 unlocked, the need of entry
// 2 is returned. Once the whole row is unlocked the result is 0.
int32_t CommonConversionBaseModel::GetCurrentNeedItemNum() {
  const auto& list = getRewardItemList();
  const int32_t at = modelDataVO.m_UnLockNum;
  return at >= 0 && at < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(at)].needNum : 0;
}
