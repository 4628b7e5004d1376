/*
 * Holds the pizza event's state: the orders on the map, the pizzas owned, progress, boxes and
 * reward buffs. Orders and buffs are saved as one JSON record, while counts, boxes and the
 * double-reward mark are server items written through the EventParams period helpers or with the
 * period's id. Configuration comes as text parameters, parsed on first use and kept until
 * ClearOldActivityData. An order goes from waiting (0) through travelling (1) to paid (2), and
 * leaves the record only through RemoveNpcDataByPosIdx or a period change. InitModel restores a
 * held period, and InitNewActivityData starts a new one.
 */
#include "restaurantevents/pizza/TakeawayModel.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "activities/GiftViewSupport.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopManager.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/EventParams.h"
#include "server/ServerManager.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"

namespace {

using TakeawayJson = nlohmann::ordered_json;

// Times in this class are in seconds: needTime and the buff length are added to this value
// directly.
int64_t TakeawayNow() { return Orv::TimeManager::GetTimeStamp(true); }

// A whole number of a configuration text, or an error naming the parameter (the parse is abandoned).
std::optional<int32_t> TakeawayParamInt(std::string_view text, const char* key) {
  auto value = EventParams::TryInt(text);
  if (!value)
    engine::Debug::LogError(std::string("TakeawayModel: the parameter \"") + key + "\" holds \"" + std::string(text) +
                            "\", not a whole number; the rest of it is not read");
  return value;
}

// A missing key and a value of another type both give 0, so a text "5" or a fraction 1.5 reads as
// 0 and does not fail the whole record.
int64_t TakeawayJsonInt(const TakeawayJson& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

}  // namespace

// ---- the saved record

std::string TakeawayModelDataVO::ToJson() const {
  TakeawayJson orders = TakeawayJson::object();
  // JSON object keys are texts, so the spot is written as one and FromJson turns it back into a
  // number.
  for (const auto& [spot, o] : npcDataDic)
    orders[std::to_string(spot)] = {{"positionId", o.positionId}, {"id", o.id}, {"state", o.state},
                                    {"endTime", o.endTime},       {"guideState", o.guideState}};
  TakeawayJson out = {{"buffData",
                       {{"doubleItem", buffData.doubleItem},
                        {"everyDayCount", buffData.everyDayCount},
                        {"doubleItemBuff", buffData.doubleItemBuff}}},
                      {"npcDataDic", orders}};
  return out.dump();
}

std::optional<TakeawayModelDataVO> TakeawayModelDataVO::FromJson(const std::string& text) {
  // With exceptions switched off, broken text yields a discarded value. That is not an object
  // either, so one test covers both damaged and foreign content.
  const TakeawayJson json = TakeawayJson::parse(text, nullptr, false);
  if (!json.is_object()) {
    engine::Debug::LogError("TakeawayModel: the save KEY_TAKEAWAY_DATA is not a record; starting without orders");
    return std::nullopt;
  }
  // Starts from defaults and takes over what can be read. A damaged order costs only that order,
  // and a missing section leaves its defaults.
  TakeawayModelDataVO vo;
  if (const auto buff = json.find("buffData"); buff != json.end() && buff->is_object()) {
    vo.buffData.doubleItem = TakeawayJsonInt(*buff, "doubleItem");
    vo.buffData.everyDayCount = static_cast<int32_t>(TakeawayJsonInt(*buff, "everyDayCount"));
    vo.buffData.doubleItemBuff = TakeawayJsonInt(*buff, "doubleItemBuff");
  }
  if (const auto orders = json.find("npcDataDic"); orders != json.end() && orders->is_object()) {
    for (const auto& [key, o] : orders->items()) {
      const auto spot = EventParams::TryInt(key);
      if (!spot || !o.is_object()) {
        engine::Debug::LogError("TakeawayModel: the save KEY_TAKEAWAY_DATA holds an order \"" + key +
                                "\" that is not one; left out");
        continue;
      }
      TakeawayModelNpcData order;
      order.positionId = *spot;  // the key is the spot; the record keeps them equal
      order.id = static_cast<int32_t>(TakeawayJsonInt(o, "id"));
      order.state = static_cast<int32_t>(TakeawayJsonInt(o, "state"));
      order.endTime = TakeawayJsonInt(o, "endTime");
      order.guideState = static_cast<int32_t>(TakeawayJsonInt(o, "guideState"));
      vo.npcDataDic.insert_or_assign(*spot, order);
    }
  }
  return vo;
}

// ---- period and status

TakeawayModel::TakeawayModel() = default;

void TakeawayModel::InitData() {
  isUpdateDataSelf = true;
  activityTypeId = ActivityTypeText(ActivityTypeID::TAKEAWAY);
}

void TakeawayModel::InitModel() {
  m_NpcNameList = StaticDataManager::GetInstance().PizzaNpcNameList.list;
  ActivityBaseDataModel::InitModel();
  const std::string stored = GetItem(saveDataKey).value_or("");
  if (!stored.empty())
    if (auto record = TakeawayModelDataVO::FromJson(stored)) modelDataVO = std::move(*record);
  // Whenever a period is held its counts, boxes and buff settings come back, also when the save holds no
  // order (as after the screen removed the waiting ones at the event's end), and the order limit is the
  // period's own.
  if (!HoldsPeriod()) return;
  // Zeroed so that the next call reads the limit again instead of returning the kept one.
  // _CreateNpcData uses the field directly, so GetMaxNpcCount has to run before it.
  m_MaxNpcCount = 0;
  GetMaxNpcCount();
  _InitOwnItemNum();
  _InitBoxState();
  _CreateNpcData();
  _InitDoubleItemConfig();
}

void TakeawayModel::InitNewActivityData(const ActivityVO& record) {
  // The old period is closed first, because its closing report needs the old record. Only then is
  // the new one taken over, and the steps below read their parameters from it.
  ClearOldActivityData();
  InitCommonDataCoverage(record);
  // Writes the progress back unchanged so that the server item is stored under the new period.
  SetProgressNum(GetProgressNum());
  GetMaxNpcCount();
  _InitOwnItemNum();
  _InitBoxState();
  _CreateNpcData();
  _InitDoubleItemConfig();
  EventDotTakeaway(2, {});
}

void TakeawayModel::ClearOldActivityData() {
  if (HoldsPeriod())
    EventDotTakeaway(3, {std::to_string(GetOwnTotalItemNum()), std::to_string(GetProgressNum())});
  ActivityBaseDataModel::ClearOldActivityData();
  // Zero and empty mean "not read yet" to the getters, so clearing these makes them parse the next
  // period's texts. Pointers from GetNpcConfig are no longer valid after this.
  m_LevelLimit = 0;
  m_MaxNpcCount = 0;
  m_BoxConfigList.clear();
  m_BoxRewardList.clear();
  m_NpcConfigList.clear();
  m_NpcConfigWeightList.clear();
  m_BoxStateDic.clear();
  // Drops the orders together with the buff times and the video count, as they share one record.
  modelDataVO = TakeawayModelDataVO();
  // The conversion belongs to the period it was read from.
  m_ConversionData.reset();
}

void TakeawayModel::ClearOldServerData() {
  for (const std::string* key :
       {&saveProgressKey, &saveOwnItemKey, &saveOwnTotalItemKey, &saveBoxStateKey, &saveOwnDoubleRewardKey})
    SaveServerText(*key, "");
  // One call after the loop covers all the blanked items.
  ServerManager::Instance().UpdateServerItemToServer();
}

void TakeawayModel::SaveUserPBData() {
  ActivityBaseDataModel::SaveUserPBData();
  // Only orders and buffs go into this record. Pizza counts, progress and boxes are server items
  // with their own save methods.
  SaveItem(saveDataKey, modelDataVO.ToJson());
}

bool TakeawayModel::CheckOpen() {
  const ActivityStatus s = GetStatus(true);
  return s == ActivityStatus::PLAYING || s == ActivityStatus::SHOW || s == ActivityStatus::REWARD;
}

bool TakeawayModel::CheckRedPointState() {
  if (GetStatus(true) != ActivityStatus::PLAYING) return false;
  const int64_t now = TakeawayNow();
  // The point lights for anything the player can act on: an order that has arrived, one paid but
  // not yet removed, or a waiting one that can be afforded. With 5 pizzas a waiting order for 4
  // counts and one for 6 does not. A waiting order without its row never lights it.
  for (const auto& [spot, o] : modelDataVO.npcDataDic) {
    if (o.state == 1 && now >= o.endTime) return true;
    if (o.state == 2) return true;
    if (o.state == 0) {
      const TakeawayModelNpcConfigData* row = GetNpcConfig(o.id);
      if (row && m_OwnItemNum >= row->consumeNum) return true;
    }
  }
  return false;
}

std::string TakeawayModel::GetCountDownShow() {
  const ActivityStatus status = GetStatus(true);
  return EventParams::CountDownText(status, GetCountDown(status));
}

void TakeawayModel::UpdateIconViewUI(engine::GameObject* node, engine::Text* label) {
  if (!node || !label) return;
  const std::string text = GetCountDownShow();
  // An empty text means no count-down, and the icon hides. Nothing in this method shows it again.
  if (text.empty()) {
    node->SetActive(false);
    return;
  }
  label->text = text;
}

bool TakeawayModel::CheckGuideIsOpen(bool isShow) {
  // True means the tutorial is still to be done. Passing false only asks, as _CreateNpcData does;
  // passing true also raises the event for the tutorial.
  if (GuideManager::Instance().mGuideModel.IsFinish(kGuideName)) return false;
  if (isShow)
    Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                                static_cast<int>(GuideNewFunctionType::TakeawayActivity));
  return true;
}

// ---- configuration

std::string TakeawayModel::GetParametersByKey(const std::string& key) const {
  return EventParams::Text(activityDataVo, key);
}

int32_t TakeawayModel::GetMaxNpcCount() {
  // A missing or unreadable value leaves the limit at 0: no orders are created, and the text is
  // tried again on the next call.
  if (m_MaxNpcCount <= 0) {
    const std::string text = GetParametersByKey("Orders");
    if (!text.empty()) m_MaxNpcCount = TakeawayParamInt(text, "Orders").value_or(0);
  }
  return m_MaxNpcCount;
}

int32_t TakeawayModel::GetLevelLimit() {
  if (m_LevelLimit <= 0) {
    const std::string text = GetParametersByKey("LevelLimit");
    m_LevelLimit = text.empty() ? 1 : TakeawayParamInt(text, "LevelLimit").value_or(1);
    // The limit is a divisor in the pop-up checks, so anything below 1 becomes 1.
    if (m_LevelLimit <= 0) m_LevelLimit = 1;
  }
  return m_LevelLimit;
}

const std::vector<int32_t>& TakeawayModel::GetBoxConfigList() {
  if (m_BoxConfigList.empty()) {
    const std::string text = GetParametersByKey("BoxConfig");
    if (!text.empty())
      for (std::string_view part : EventParams::Split(text, ';')) {
        const auto value = TakeawayParamInt(part, "BoxConfig");
        // Reading stops at the first bad part and keeps what came before it: "10;20;x;40" gives 10
        // and 20. Skipping the part instead would move later boxes to the wrong index.
        if (!value) break;
        m_BoxConfigList.push_back(*value);
      }
  }
  return m_BoxConfigList;
}

const std::vector<std::vector<ItemRewardVO>>& TakeawayModel::GetBoxRewardList() {
  if (m_BoxRewardList.empty()) {
    const std::string text = GetParametersByKey("BoxReward");
    // Rows keep their order, so the row index is the box index.
    if (!text.empty())
      for (std::string_view row : EventParams::Split(text, ';'))
        m_BoxRewardList.push_back(EventParams::Rewards(row, "TakeawayModel \"BoxReward\""));
  }
  return m_BoxRewardList;
}

const std::vector<TakeawayModelNpcConfigData>& TakeawayModel::GetNpcConfigDic() {
  if (!m_NpcConfigList.empty()) return m_NpcConfigList;
  const std::string details = GetParametersByKey("Details");
  const std::string rewards = GetParametersByKey("Reward");
  // Both texts are required. If either is missing the list stays empty, no order can be drawn, and
  // the next call tries again.
  if (details.empty() || rewards.empty()) return m_NpcConfigList;
  const auto rewardRows = EventParams::Split(rewards, ';');
  int32_t sum = 0;
  const auto detailRows = EventParams::Split(details, ';');
  for (size_t i = 0; i < detailRows.size(); ++i) {
    const auto fields = EventParams::Split(detailRows[i], ',');
    if (fields.size() < 4) {
      engine::Debug::LogError("TakeawayModel: the parameter \"Details\" has a row \"" + std::string(detailRows[i]) +
                              "\" of fewer than four fields; the rest of it is not read");
      break;
    }
    // The four fields are, in order, the customer type, the pizzas needed, the travel time in
    // seconds and the draw weight.
    int32_t values[4];
    bool whole = true;
    for (int f = 0; f < 4 && whole; ++f) {
      const auto v = TakeawayParamInt(fields[f], "Details");
      whole = v.has_value();
      values[f] = v.value_or(0);
    }
    // A bad row ends the reading rather than being skipped. Row ids are positions in this list and
    // in the reward text, and a gap would pair later orders with the wrong row.
    if (!whole) break;
    TakeawayModelNpcConfigData row;
    row.id = static_cast<int32_t>(i);
    row.npcType = values[0];
    row.consumeNum = values[1];
    row.needTime = values[2];
    // A negative weight counts as 0, so the running sums below never fall and the draw in
    // RandomNpcOrder stays valid.
    row.weight = std::max(0, values[3]);
    // A row beyond the end of the reward text keeps an empty list; such an order pays nothing, and
    // its head closes without a flight.
    if (i < rewardRows.size()) row.rewardList = EventParams::Rewards(rewardRows[i], "TakeawayModel \"Reward\"");
    sum += row.weight;
    m_NpcConfigList.push_back(std::move(row));
    // Stores the running sum, not the weight itself: weights 5, 3 and 2 are kept as 5, 8 and 10.
    m_NpcConfigWeightList.push_back(sum);
  }
  return m_NpcConfigList;
}

const TakeawayModelNpcConfigData* TakeawayModel::GetNpcConfig(int32_t rowId) {
  const auto& rows = GetNpcConfigDic();
  // Saved orders carry a row id that the current configuration may not have, so callers must
  // handle null. The pointer refers into the kept list and lasts until that list is cleared.
  return rowId >= 0 && rowId < static_cast<int32_t>(rows.size()) ? &rows[rowId] : nullptr;
}

int32_t TakeawayModel::GetTakeawayGiftShopId() const {
  const std::string text = GetParametersByKey("pack2");
  // -1 stands for "no such pack", and IsDoubleRewardProduct then matches no product.
  if (text.empty()) return -1;
  return TakeawayParamInt(text, "pack2").value_or(-1);
}

int32_t TakeawayModel::GetTakeawayDoubleTimerBuff(bool isSecond) {
  // The length is kept in seconds, so 600 is returned as 600 or, in minutes, as 10.
  if (m_DoubleTimerBuff < 1) _InitDoubleItemConfig();
  return isSecond ? m_DoubleTimerBuff : m_DoubleTimerBuff / 60;
}

int32_t TakeawayModel::GetTakeawayCanVideoCount() const {
  // With 3 videos allowed and 1 used, 2 remain. It never goes below 0, even if the saved count is
  // above the limit.
  return std::max(0, m_DoubleItemCount - modelDataVO.buffData.everyDayCount);
}

std::string TakeawayModel::GetNpcHeadName(int32_t id) const {
  for (const PizzaNpcNameVO& row : m_NpcNameList)
    if (row.id == id) return row.name;
  return "";
}

// ---- pizzas

std::optional<ItemVO> TakeawayModel::GetSettlementNeedAddItemData(int32_t) {
  // Pizzas are earned only while the event is being played; in its show and reward phases nothing
  // is added.
  if (GetStatus(true) != ActivityStatus::PLAYING) return std::nullopt;
  ItemVO item(static_cast<int32_t>(EItemID::TakeawayPizza), 1);
  const int32_t multiple = GetDoubleItemMultiple();
  // One pizza per call, or two while the double-item buff runs. The item returned is already
  // counted and saved here, so the caller must not add it again.
  if (multiple > 1) item.num = multiple * 1;
  EventDotTakeaway(7, {std::to_string(item.num)});
  m_OwnItemNum = std::max(0, m_OwnItemNum + item.num);
  _SaveOwnItemNum();
  m_LevelCollectNum += item.num;
  return item;
}

int32_t TakeawayModel::GetDoubleItemMultiple() const {
  const int64_t end = modelDataVO.buffData.doubleItemBuff;
  if (end <= 0) return 1;
  // The end second itself still counts as doubled. An end time of 0 means the buff was never
  // started.
  return end >= TakeawayNow() ? 2 : 1;
}

void TakeawayModel::AddOwnItemNum(int32_t addNum) {
  // Added in 64 bits so that a large gain stops at the highest value instead of overflowing. A
  // negative addNum spends pizzas, and the result stops at 0: 3 owned with -5 gives 0.
  const int64_t sum = static_cast<int64_t>(m_OwnItemNum) + addNum;
  m_OwnItemNum = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
  _SaveOwnItemNum();
}

int32_t TakeawayModel::GetOwnTotalItemNum() { return EventParams::PeriodInt(activityDataVo, ServerText(saveOwnTotalItemKey)); }

void TakeawayModel::SetLevelCollectNum(int32_t num, bool isClear) {
  // When clearing, num is ignored.
  m_LevelCollectNum = isClear ? 0 : m_LevelCollectNum + num;
}

// ---- orders

std::vector<int32_t> TakeawayModel::FreeSpots() const {
  std::vector<int32_t> free;
  for (int32_t spot = 0; spot < m_MaxPositionCount; ++spot)
    if (!modelDataVO.npcDataDic.contains(spot)) free.push_back(spot);
  return free;
}

std::optional<TakeawayModelNpcData> TakeawayModel::RandomNpcOrder(int32_t spot) {
  GetNpcConfigDic();
  if (m_NpcConfigWeightList.empty()) return std::nullopt;
  const int32_t total = m_NpcConfigWeightList.back();
  // A draw weighted by the running sums: the first sum above r wins. With sums 5, 8 and 10, an r
  // of 0 to 4 picks row 0, 5 to 7 row 1, and 8 or 9 row 2. A row of weight 0 adds nothing to the
  // sum and is passed over; when no sum is above r, row 0 stands.
  const int32_t r = engine::Random::Range(0, total);
  size_t row = 0;
  for (size_t i = 0; i < m_NpcConfigWeightList.size(); ++i)
    if (r < m_NpcConfigWeightList[i]) {
      row = i;
      break;
    }
  const TakeawayModelNpcConfigData& config = m_NpcConfigList[row];
  TakeawayModelNpcData order;
  order.positionId = spot;
  order.id = config.id;
  order.state = 0;
  // While an order waits, endTime holds the length of the trip and not a moment. SetNpcOrderTime
  // turns it into a time stamp on departure, so compare it with the clock only in state 1.
  order.endTime = config.needTime;
  order.guideState = 0;
  return order;
}

std::optional<TakeawayModelNpcData> TakeawayModel::_CreateGuideNpcOrder() {
  const std::string text = GetParametersByKey("guide1");
  if (text.empty()) return std::nullopt;
  const int32_t spot = EventParams::Int(text, -1);
  // The parameter counts spots from 1, the record from 0: "1" means spot 0. Zero, negative and
  // unreadable values give no tutorial order.
  if (spot <= 0) return std::nullopt;
  const auto& rows = GetNpcConfigDic();
  if (rows.empty()) return std::nullopt;
  TakeawayModelNpcData order;
  order.positionId = spot - 1;
  // The tutorial customer takes the first configured row without a draw.
  order.id = rows[0].id;
  order.state = 0;
  order.endTime = rows[0].needTime;
  // The head reads this mark and takes the name kGuideName.
  order.guideState = 1;
  return order;
}

void TakeawayModel::_CreateNpcData() {
  auto& orders = modelDataVO.npcDataDic;
  // Only the gap up to the limit is filled, so restored orders are kept. With a limit of 3, one
  // saved order and a tutorial order placed, one more is drawn.
  if (static_cast<int32_t>(orders.size()) >= m_MaxNpcCount) return;
  int32_t missing = m_MaxNpcCount - static_cast<int32_t>(orders.size());
  if (missing >= 1 && CheckGuideIsOpen(false)) {
    // The tutorial order only goes on its own spot when that spot is one of the map's and free.
    if (auto guide = _CreateGuideNpcOrder();
        guide && guide->positionId < m_MaxPositionCount && !orders.contains(guide->positionId)) {
      // Placed ahead of the random orders, which could otherwise take its spot.
      orders.insert_or_assign(guide->positionId, *guide);
      --missing;
    }
  }
  // Collected after the tutorial order went in, so its spot is not offered again.
  std::vector<int32_t> free = FreeSpots();
  for (int32_t n = 0; n < missing && !free.empty(); ++n) {
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(free.size()));
    if (auto order = RandomNpcOrder(free[index])) {
      orders.insert_or_assign(free[index], *order);
      // The used spot leaves the list, so no two draws share one. Without configured rows no order
      // comes back, and the loop simply runs out.
      free.erase(free.begin() + index);
    }
  }
}

void TakeawayModel::SetNpcOrderTime(int32_t posIdx, int32_t state) {
  TakeawayModelNpcData* order = modelDataVO.npcDataDic.get(posIdx);
  if (!order) return;
  order->state = state;
  const TakeawayModelNpcConfigData* row = GetNpcConfig(order->id);
  const int32_t needTime = row ? row->needTime : 0;
  // Departing at 1000 with a needTime of 300 gives 1300. In the other states the field goes back
  // to the plain trip length. A trip without length gets 0, which is long past, so it arrives at
  // the next check.
  order->endTime = state == 1 && needTime > 0 ? TakeawayNow() + needTime : needTime;
  SaveUserPBData();
}

std::optional<TakeawayModelNpcData> TakeawayModel::UpdateaNpcOrderFinishData(int32_t posIdx, bool isCreateNew) {
  TakeawayModelNpcData* order = modelDataVO.npcDataDic.get(posIdx);
  if (!order) return std::nullopt;
  // Every call pays, whatever the state was before, so it must run once per order. The head's
  // timer path relies on the state set here to see that payment is done.
  order->state = 2;
  const int32_t rowId = order->id;
  if (const TakeawayModelNpcConfigData* row = GetNpcConfig(rowId)) {
    ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
    // A copy, so the loop does not depend on the kept configuration while the item calls run.
    const std::vector<ItemRewardVO> rewards = row->rewardList;
    for (const ItemRewardVO& reward : rewards) {
      const int32_t mark = _GetDoubleRewardMark();
      // A mark of 2 pays 50 as 100; below 2 the plain number is paid. The head works out its
      // display in the same way, so the two must change together.
      const int32_t count = reward.num * (mark >= 2 ? mark : 1);
      if (!items) continue;
      items->ChangeItemNum(reward.id, count, EItemChgReason::None, true);
      items->GetItem(reward.id, count, EItemChgReason::None, InfoReportSource::Takeaway);
    }
  }
  std::optional<TakeawayModelNpcData> made;
  if (isCreateNew) {
    // With every spot taken there is no customer to bring; the draw is skipped.
    std::vector<int32_t> free = FreeSpots();
    // The paid order still holds its own spot, so the new customer always gets a different one.
    if (!free.empty()) {
      const int32_t index = engine::Random::Range(0, static_cast<int32_t>(free.size()));
      made = RandomNpcOrder(free[index]);
      if (made) modelDataVO.npcDataDic.insert_or_assign(free[index], *made);
    }
  }
  // Saved after both steps, so the record holds the paid state and the new customer together.
  SaveUserPBData();
  return made;
}

void TakeawayModel::RemoveNpcDataByPosIdx(int32_t posIdx) {
  // Nothing was removed, so there is nothing to save, and calling this twice for one spot does no
  // harm.
  if (modelDataVO.npcDataDic.erase(posIdx) == 0) return;
  SaveUserPBData();
}

int32_t TakeawayModel::GetOpenNpcDataMinPosId() {
  const TakeawayModelNpcData* waiting = nullptr;
  int32_t waitingCost = 0;
  const TakeawayModelNpcData* travelling = nullptr;
  for (const auto& [spot, o] : modelDataVO.npcDataDic) {
    if (o.state == 0) {
      const TakeawayModelNpcConfigData* row = GetNpcConfig(o.id);
      const int32_t cost = row ? row->consumeNum : 0;
      // The cheapest waiting order is looked for, and on a tie the first one met stays. An order
      // without its row costs 0 and so comes first.
      if (!waiting || cost < waitingCost) waiting = &o, waitingCost = cost;
    } else if (o.state == 1) {
      if (!travelling || o.endTime < travelling->endTime) travelling = &o;
    }
  }
  // Any waiting order goes before any travelling one. With waiting orders for 4 and 2 pizzas the
  // one for 2 is chosen, however soon a trip ends. Paid orders are never returned, and -1 means
  // that none is open.
  if (waiting) return waiting->positionId;
  if (travelling) return travelling->positionId;
  return -1;
}

// ---- progress and boxes

std::string TakeawayModel::ServerText(const std::string& key) const {
  return ServerManager::Instance().GetServerItem(key).value_or("");
}

void TakeawayModel::SaveServerText(const std::string& key, const std::string& value) {
  ServerManager::Instance().SaveServerItem(key, value);
}

int32_t TakeawayModel::GetProgressNum() { return EventParams::PeriodInt(activityDataVo, ServerText(saveProgressKey)); }

void TakeawayModel::SetProgressNum(int32_t num) {
  // The item is stored as belonging to a period, so without one nothing is written.
  if (!HoldsPeriod()) return;
  SaveServerText(saveProgressKey, EventParams::PeriodItem(activityDataVo, std::to_string(num)));
}

void TakeawayModel::SetBoxState(int32_t key, int32_t value) {
  m_BoxStateDic.insert_or_assign(key, value);
  _SaveBoxState();
}

void TakeawayModel::ResetBoxState() {
  // Boxes and progress are reset together, because the boxes are measured against the progress.
  m_BoxStateDic.clear();
  _SaveBoxState();
  SetProgressNum(0);
}

void TakeawayModel::_InitBoxState() {
  m_BoxStateDic.clear();
  // Reads the "box,state" fields that _SaveBoxState writes. A field with a missing or unreadable
  // part is left out, and the others still count.
  for (const std::string& field : EventParams::PeriodFields(activityDataVo, ServerText(saveBoxStateKey))) {
    const auto parts = EventParams::Split(field, ',');
    if (parts.size() < 2) continue;
    const auto box = EventParams::TryInt(parts[0]);
    const auto state = EventParams::TryInt(parts[1]);
    if (box && state) m_BoxStateDic.insert_or_assign(*box, *state);
  }
}

void TakeawayModel::_SaveBoxState() {
  std::string value;
  if (HoldsPeriod() && !m_BoxStateDic.empty()) {
    // The period's id leads the text and the boxes follow: boxes 0 and 2 in state 1 become the id
    // and then ";0,1;2,1". Without a period or boxes an empty text overwrites the old one.
    value = activityDataVo.activitySoleId;
    for (const auto& [box, state] : m_BoxStateDic) value += ";" + std::to_string(box) + "," + std::to_string(state);
  }
  SaveServerText(saveBoxStateKey, value);
}

void TakeawayModel::_InitOwnItemNum() {
  // A negative stored count starts as 0, since the other code takes the number of pizzas to be 0
  // or more.
  m_OwnItemNum = std::max(0, EventParams::PeriodInt(activityDataVo, ServerText(saveOwnItemKey)));
}

void TakeawayModel::_SaveOwnItemNum() {
  const int32_t total = GetOwnTotalItemNum();
  SaveServerText(saveOwnItemKey, EventParams::PeriodItem(activityDataVo, std::to_string(m_OwnItemNum)));
  SaveServerText(saveOwnTotalItemKey, EventParams::PeriodItem(activityDataVo, std::to_string(total)));
}

// ---- end of event

ItemVO TakeawayModel::GetOverConversionItemData() {
  if (!m_ConversionData) {
    const std::string text = GetParametersByKey("Conversion");
    if (!text.empty()) {
      const auto parts = EventParams::Split(text, '|');
      const auto ratio = parts.size() >= 2 ? TakeawayParamInt(parts[0], "Conversion") : std::nullopt;
      // The item is read only after a valid ratio, and the pair is kept only when both are whole
      // numbers. Otherwise it stays unset and the next call tries again.
      const auto item = ratio ? TakeawayParamInt(parts[1], "Conversion") : std::nullopt;
      if (parts.size() < 2)
        engine::Debug::LogError("TakeawayModel: the parameter \"Conversion\" holds \"" + text + "\", not ratio|item");
      if (ratio && item) m_ConversionData = TakeawayModelConversionData{*ratio, *item};
    }
  }
  ItemVO out(0, 0);
  if (!m_ConversionData) return out;
  out.id = m_ConversionData->itemId > 0 ? m_ConversionData->itemId : 0;
  // Rounded up, so a remainder still earns one: 7 pizzas at a ratio of 3 give 3. Dividing as
  // double matters, because whole-number division would cut the result to 2 first. A ratio of 0 or
  // less gives 0 and avoids dividing by it.
  out.num = m_ConversionData->ratio > 0
                ? static_cast<int32_t>(std::ceil(static_cast<double>(m_OwnItemNum) / m_ConversionData->ratio))
                : 0;
  return out;
}

// ---- automatic pop-up

bool TakeawayModel::CheckAutoPopIdx() { return m_AutoPopIdx / GetLevelLimit() > 0; }

bool TakeawayModel::CheckSettlementAutoPop() {
  const ActivityStatus s = GetStatus(true);
  if (s == ActivityStatus::PLAYING) {
    // Counts checks while the event is played. With a limit of 3 the first two divide to 0, and
    // the third gives 1 and queues the screen.
    m_AutoPopIdx += 1;
    if (m_AutoPopIdx / GetLevelLimit() >= 1) {
      MainPopCheckData data(MainPopId::TAKEAWAY);
      data.isForcePop = true;
      MainPopManager::Instance().AddMainPop(data, 0);
    }
    // The result tells that the event is on, not that a pop-up was queued.
    return true;
  }
  if (s == ActivityStatus::SHOW || s == ActivityStatus::REWARD) {
    // In these phases the count starts over and nothing is queued.
    m_AutoPopIdx = 0;
    return true;
  }
  return false;
}

// ---- buffs

bool TakeawayModel::CheckDoubleItemState() {
  TakeawayModelBuffData& buff = modelDataVO.buffData;
  if (Orv::TimeManager::Instance().isEqualToDay(buff.doubleItem * 1000) == 1) {
    buff.everyDayCount = 0;
    SaveUserPBData();
  }
  return buff.everyDayCount < m_DoubleItemCount;
}

void TakeawayModel::UpdateDoubleItemTiemr() {
  TakeawayModelBuffData& buff = modelDataVO.buffData;
  const int64_t now = TakeawayNow();
  // With a clock earlier than the last recorded time no buff and no count is given.
  if (now < buff.doubleItem) return;
  // A buff that has run out starts again from now, and a running one is extended. With a length of
  // 600 at time 900, an end of 1000 becomes 1600, while an end of 800 becomes 1500.
  if (buff.doubleItemBuff == 0 || buff.doubleItemBuff < now) buff.doubleItemBuff = now;
  if (Orv::TimeManager::Instance().isEqualToDay(buff.doubleItem * 1000) != 0) {
    buff.doubleItem = now;
    buff.everyDayCount = 1;
  } else {
    buff.everyDayCount += 1;
  }
  buff.doubleItemBuff += m_DoubleTimerBuff;
  SaveUserPBData();
}

void TakeawayModel::_InitDoubleItemConfig() {
  if (m_DoubleItemCount >= 1 && m_DoubleTimerBuff > 0) return;
  const std::string text = GetParametersByKey("pack1");
  if (text.empty()) return;
  const auto parts = EventParams::Split(text, ',');
  if (parts.size() < 2) {
    engine::Debug::LogError("TakeawayModel: the parameter \"pack1\" holds \"" + text + "\", not videos,minutes");
    return;
  }
  const auto count = TakeawayParamInt(parts[0], "pack1");
  const auto minutes = count ? TakeawayParamInt(parts[1], "pack1") : std::nullopt;
  // Both numbers are needed before either is stored, so a half-read pair cannot pass for a
  // complete one. "3,10" gives 3 videos and 600 seconds.
  if (!count || !minutes) return;
  m_DoubleItemCount = *count;
  m_DoubleTimerBuff = *minutes * 60;
}

int32_t TakeawayModel::_GetDoubleRewardMark() {
  return EventParams::PeriodInt(activityDataVo, ServerText(saveOwnDoubleRewardKey));
}

void TakeawayModel::_SetDoubleRewardMark(int32_t mark) {
  SaveServerText(saveOwnDoubleRewardKey, EventParams::PeriodItem(activityDataVo, std::to_string(mark)));
  // Sent at once and not left for a later update, since the mark may come from a purchase.
  ServerManager::Instance().UpdateServerItemToServer();
}

int32_t TakeawayModel::GetDoubleRewardMultiple() {
  const int32_t mark = _GetDoubleRewardMark();
  // Turns the stored mark into a usable factor: 0 and 1 both mean the plain reward.
  return mark >= 2 ? mark : 1;
}

void TakeawayModel::SetDoubleRewardMultiple(bool isClear) { _SetDoubleRewardMark(isClear ? 0 : 2); }

bool TakeawayModel::IsDoubleRewardProduct(const ShopVO& product) const {
  const int32_t pack = GetTakeawayGiftShopId();
  // The pack number is turned into the platform's shop id before comparing, because that is what
  // the product carries.
  return pack >= 0 && product.id == ShopDataMode::GetPlatformShopId(pack);
}

void TakeawayModel::VerifyOrderCallback(const ShopVO& product) {
  if (!IsDoubleRewardProduct(product)) return;
  // The mark is set on the object manager's model, the one the payment code works with, and not on
  // the instance that was called.
  if (TakeawayModel* model = ObjectManager::GetInstance().takeawayModel.get()) model->_SetDoubleRewardMark(2);
}

// ---- analytics

namespace {

int32_t TakeawayDotInt(const std::vector<std::string>& data, size_t i) {
  // Reports may pass fewer values than there are keys; the missing ones go out as 0.
  return i < data.size() ? EventParams::Int(data[i]) : 0;
}

}  // namespace

void TakeawayModel::EventDotTakeaway(int eventType, const std::vector<std::string>& data) {
  struct Dot {
    const char* name;
    std::vector<const char*> keys;
  };
  // The position is the event number less one, so the order of the rows is fixed by the numbers
  // callers pass. Number 5, for example, is the delivery success sent by the head.
  static const Dot kDots[] = {
      {"g_takeaway_open", {"take_open_way", "take_open_pizza_num"}},
      {"g_takeway_start", {}},
      {"g_takeway_end", {"take_pizza_sum", "takeaway_end_sum"}},
      {"g_takeway_Delivery", {"take_button"}},
      {"g_takeway_success", {"take_schedule", "take_type"}},
      {"g_takeway_close", {"take_close_pizza_num", "take_close_way"}},
      {"g_takeway_pizza", {"take_pizza"}},
  };
  if (eventType < 1 || eventType > 7) return;
  const Dot& dot = kDots[eventType - 1];
  TakeawayJson params = TakeawayJson::object();
  // Values are matched to keys by position: for event 5 the first is the progress and the second
  // the customer type. Extra values are dropped.
  for (size_t i = 0; i < dot.keys.size(); ++i) params[dot.keys[i]] = TakeawayDotInt(data, i);
  AnalyticInit::OnEvent(dot.name, params.dump());
}

void TakeawayModel::EventDotTakeawayGift(int eventType, const std::vector<std::string>& data) {
  TakeawayJson params = TakeawayJson::object();
  const char* name = nullptr;
  switch (eventType) {
    case 1:
      name = "g_gift_open";
      params = {{"g_gift_mode", TakeawayDotInt(data, 0)}, {"g_gift_type", TakeawayDotInt(data, 1)},
                {"g_level_id", GiftViewSupport::GiftDotLevel()},       {"g_task_id", GiftViewSupport::GiftDotTask()},
                {"g_gift_day", GiftViewSupport::GiftDotDay()},         {"g_gift_gameday", GiftViewSupport::GiftDotGameDay()}};
      break;
    case 2:
      name = "g_gift_close";
      params = {{"g_gift_mode", TakeawayDotInt(data, 0)},
                {"g_gift_type", TakeawayDotInt(data, 1)},
                {"g_gift_close", TakeawayDotInt(data, 2)}};
      break;
    case 3: {
      name = "g_gift_buy";
      GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
      params = {{"g_gift_buy_scene", TakeawayDotInt(data, 0)},
                {"g_gift_buy_type", TakeawayDotInt(data, 1)},
                {"g_gift_buy_state", TakeawayDotInt(data, 2)},
                {"g_level_id", GiftViewSupport::GiftDotLevel()},
                {"g_level_version", game ? game->StageVerson : -1},
                {"g_task_id", GiftViewSupport::GiftDotTask()},
                {"g_gift_buy_day", GiftViewSupport::GiftDotDay()},
                {"g_gift_buy_gameday", GiftViewSupport::GiftDotGameDay()}};
      break;
    }
    case 4:
      name = "g_gift_click";
      params = {{"g_gift_type", TakeawayDotInt(data, 0)}};
      break;
    default:
      // An unknown number sends nothing, so name is set whenever the call below is reached.
      return;
  }
  AnalyticInit::OnEvent(name, params.dump());
}
