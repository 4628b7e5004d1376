/*
 * Turns won levels into general dice, dice into moves along the reward table, and leftover dice
 * into one end item. The state sits in modelDataVO, and changes to it are written out through
 * SaveUserPBData. CommitMove does a whole move at once: it saves the position, adds the reward and
 * spends the die. m_OldGridIdx stays behind on the start cell until the screen has walked the
 * token to currentIdx. Period parameters such as the conversion and the level limit are read on
 * first use and dropped in ClearOldActivityData, so a new period reads its own.
 */
#include "minigames/diceboard/RichmanModel.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "activities/ActivityTypeID.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopManager.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "minigames/diceboard/RichmanRewardVO.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/EventParams.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"

namespace {

const std::vector<RichmanRewardVO>& RichmanRewardRows() {
  return StaticDataManager::GetInstance().RichmanRewardDataList.list;
}

RichManGiftModel* RichmanGifts() { return ObjectManager::GetInstance().richManGiftModel.get(); }

bool RichmanShowing(ActivityStatus s) { return s == ActivityStatus::SHOW || s == ActivityStatus::REWARD; }

// The analytics keys of each event type, in the order they are sent.
std::vector<const char*> RichmanDotKeys(int32_t eventType) {
  // The order here must match the order in which callers fill their data, since EventDotRichman
  // pairs the two by position.
  switch (eventType) {
    case 1: return {"g_open_type", "g_open_id", "g_open_dice_num", "g_open_grid_num"};
    case 2: return {"g_close_type", "g_close_dice_num"};
    case 3: return {"g_start"};
    case 4: return {"g_end_schedule", "g_end_GoldDice"};
    case 5: return {"g_reward_num"};
    case 6: return {"g_get_dice_num"};
    case 7: return {"g_dice_use", "g_grid_num"};
    default: return {};
  }
}

}  // namespace

// ---- the base's hooks

void RichmanModel::InitModel() {
  ActivityBaseDataModel::InitModel();
  // The text is parsed into a separate record first, so text that fails to parse leaves
  // modelDataVO as it was.
  if (auto text = GetItem(saveDataKey); text && !text->empty()) {
    RichmanModelDataVO loaded;
    if (loaded.FromJsonOverwrite(*text)) modelDataVO = std::move(loaded);
  }
  // Shown and saved cell start out equal, so no walk counts as pending after loading.
  m_OldGridIdx = modelDataVO.currentIdx;
}

void RichmanModel::InitData() {
  isUpdateDataSelf = true;
  activityTypeId = ActivityTypeText(ActivityTypeID::RICHMAN);
}

void RichmanModel::InitNewActivityData(const ActivityVO& record) {
  // The old period is closed first, while its position can still be reported. The parameters below
  // are read from activityDataVo, so they come after the new record is taken over.
  ClearOldActivityData();
  InitCommonDataCoverage(record);
  // StartDice replaces the dice count instead of adding to it, and a negative value ends up as 0.
  if (const std::string start = _GetParametersByKey("StartDice"); !start.empty())
    modelDataVO.countGeneral = std::max(0, EventParams::Int(start, 0));
  if (const std::string gift = _GetParametersByKey("RichManC"); !gift.empty())
    if (RichManGiftModel* gifts = RichmanGifts()) gifts->OpenNewPeriedRichGift(gift, activityDataVo.activitySoleId);
  EventDotRichman(3, {"1"});
}

void RichmanModel::ClearOldActivityData() {
  ActivityBaseDataModel::ClearOldActivityData();
  // The cell is reported 1-based: currentIdx 0 is sent as 1.
  if (HoldsPeriod())
    EventDotRichman(4, {std::to_string(modelDataVO.currentIdx + 1), std::to_string(GetDiceGoldCount())});
  // Zero means not read, so the next GetPassStageLimit call reads the parameter again.
  m_LevelLimit = 0;
  // The conversion belongs to the period: a later period reads its own.
  m_ConversionData = RichmanModelConversionData{};
  conversionRead = false;
}

void RichmanModel::ClearOldServerData() {
  modelDataVO = RichmanModelDataVO{};
  // Reset together with the record; an old shown cell beside currentIdx 0 would make
  // CheckGirdHaveAnim report a walk.
  m_OldGridIdx = 0;
  SaveUserPBData();
  if (RichManGiftModel* gifts = RichmanGifts()) gifts->ClearPeriedRichGiftData();
}

void RichmanModel::SaveUserPBData() {
  ActivityBaseDataModel::SaveUserPBData();
  SaveItem(saveDataKey, modelDataVO.ToJson());
}

int32_t RichmanModel::GetPassStageLimit() const {
  // Only a positive limit is cached. With "LevelLimit" 20 the first call stores 20 and later calls
  // return here; with 0 or no value each call reads the parameter again and returns 1.
  if (m_LevelLimit > 0) return m_LevelLimit;
  m_LevelLimit = EventParams::Int(_GetParametersByKey("LevelLimit"), 0);
  return std::max(1, m_LevelLimit);
}

// ---- reading

bool RichmanModel::CheckOpen() {
  const ActivityStatus s = GetStatus(true);
  return s == ActivityStatus::PLAYING || RichmanShowing(s);
}

int32_t RichmanModel::GetDiceGoldCount() const {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items ? items->GetItemNum(kGoldDiceId, false) : 0;
}

int32_t RichmanModel::GetGirdIdx(bool isAnim) const {
  // The smaller index keeps the shown cell from running past the saved one. During a walk from 4
  // to 7 this gives 4, 5, 6, 7 as the screen advances m_OldGridIdx; a shown cell of 8 would still
  // give 7.
  return isAnim ? std::min(m_OldGridIdx, modelDataVO.currentIdx) : modelDataVO.currentIdx;
}

bool RichmanModel::CheckRecordListByIdx(int32_t idx) const {
  const auto& list = modelDataVO.recordList;
  return std::find(list.begin(), list.end(), idx) != list.end();
}

std::string RichmanModel::_GetParametersByKey(const std::string& key) const {
  return EventParams::Text(activityDataVo, key);
}

// Builds running sums of the weights ahead and takes the first sum that reaches a random number.
// Weights 10, 0, 30 give sums 10, 10, 40: a draw of 10 gives 1 step and a draw of 11 gives 3. A
// zero weight after another cell only repeats the sum before it, so that cell is not picked.
int32_t RichmanModel::GetRandomStepCount(int32_t startStep) const {
  const auto& rows = RichmanRewardRows();
  const int32_t n = static_cast<int32_t>(rows.size());
  std::vector<int64_t> cumulative;
  int64_t sum = 0;
  // The upper bound stops at the last row, so no roll passes the destination. With 30 rows and
  // start 27 only rows 28 and 29 take part, and the result is 1 or 2.
  for (int32_t i = startStep + 1; i <= std::min(startStep + 6, n - 1); ++i) {
    if (i < 0) continue;
    sum += rows[i].Weight;
    cumulative.push_back(sum);
  }
  if (cumulative.empty()) return 0;
  const int64_t total = cumulative.back();
  // The sum is kept in 64 bits so that large weights cannot overflow it, and is capped here
  // because Range takes 32-bit bounds.
  const int32_t r = engine::Random::Range(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
  for (size_t i = 0; i < cumulative.size(); ++i)
    if (cumulative[i] >= r) return static_cast<int32_t>(i) + 1;
  // Reached only when no sum reaches the draw; the farthest cell is taken then.
  return static_cast<int32_t>(cumulative.size());
}

// Rounds up, so a started group of dice still earns a unit: "10|1001" with 25 dice gives 3 of item
// 1001. The dice are not spent here, so repeated calls give the same result while the count
// stands.
ItemVO RichmanModel::GetOverConversionItemData() {
  if (!conversionRead) {
    const std::string text = _GetParametersByKey("Conversion");
    // conversionRead stays false here, so a later call looks for the parameter again.
    if (text.empty()) return ItemVO{};
    const std::vector<int32_t> parts = EventParams::Ints(text, '|', 0);
    m_ConversionData.ratio = parts.size() > 0 ? parts[0] : 0;
    m_ConversionData.itemId = parts.size() > 1 ? parts[1] : 0;
    conversionRead = true;
  }
  const RichmanModelConversionData& c = m_ConversionData;
  const int32_t id = c.itemId > 0 ? c.itemId : 0;
  // A ratio of 0 or less gives no items and avoids a division by zero.
  const int32_t num =
      c.ratio > 0 ? static_cast<int32_t>(std::ceil(static_cast<double>(modelDataVO.countGeneral) / c.ratio)) : 0;
  return ItemVO(id, num);
}

std::string RichmanModel::GetCountDownShow() {
  const ActivityStatus s = GetStatus(true);
  return EventParams::CountDownText(s, GetCountDown(s));
}

bool RichmanModel::CheckRedPointState() {
  return GetStatus(true) == ActivityStatus::PLAYING && modelDataVO.countGeneral > 0;
}

// Returns whether the tutorial is still open, not whether it was started. The screen calls it with
// false to lay out the pages and with true to start it.
bool RichmanModel::CheckGuideRichman(bool isShow) const {
  if (GuideManager::Instance().mGuideModel.IsFinish("Guide_5_021")) return false;
  if (isShow)
    Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                                static_cast<int>(GuideNewFunctionType::Richman));
  return true;
}

// ---- changing

void RichmanModel::AddOwnGeneralItemCount(int32_t addNum) {
  // The count stops at 0, so taking a die from an empty stock changes nothing.
  modelDataVO.countGeneral = std::max(0, modelDataVO.countGeneral + addNum);
  SaveUserPBData();
}

void RichmanModel::SetGirdIdx(int32_t girdIdx) {
  modelDataVO.currentIdx = girdIdx;
  // Each call appends, and m_OldGridIdx is left alone so that the screen can still walk the token
  // there.
  modelDataVO.recordList.push_back(girdIdx);
  SaveUserPBData();
}

// The argument is a change, not a new total: -1 spends one die. UseItem gets the amount as a
// positive number, ChangeItemNum gets it signed.
void RichmanModel::SetDiceGoldCount(int32_t num) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items || num == 0) return;
  if (num > 0)
    items->GetItem(kGoldDiceId, num, EItemChgReason::None, InfoReportSource::RichMan);
  else
    items->UseItem(kGoldDiceId, -num, EItemChgReason::None, InfoReportSource::RichMan, 0);
  items->ChangeItemNum(kGoldDiceId, num, EItemChgReason::None, true);
}

std::optional<ItemVO> RichmanModel::GetSettlementNeedAddItemData(int32_t) {
  if (GetStatus(true) != ActivityStatus::PLAYING) return std::nullopt;
  ItemVO dice(kGeneralDiceId, 1);
  if (RichManGiftModel* gifts = RichmanGifts(); gifts && gifts->GetDoubleDiceEndtime() > 0) dice.num = 2;
  EventDotRichman(6, {std::to_string(dice.num)});
  // The dice are credited here, so the returned item is for display and must not be added a second
  // time.
  AddOwnGeneralItemCount(dice.num);
  return dice;
}

bool RichmanModel::CheckSettlementAutoPop() {
  const ActivityStatus s = GetStatus(true);
  if (s == ActivityStatus::PLAYING) {
    // The won level is counted before the check, so the level that reaches the limit triggers the
    // pop-up itself.
    AddPassStageAutoPopIdx(1);
    if (CheckPassStageAutoPopIdx()) {
      MainPopCheckData request(MainPopId::RICHMAN);
      request.isForcePop = true;
      MainPopManager::Instance().AddMainPop(request, 0);
    }
    // True means the board is open, even when no pop-up was queued for this level.
    return true;
  }
  if (RichmanShowing(s)) {
    ResetPassStageAutoPopIdx();
    return true;
  }
  return false;
}

void RichmanModel::UpdateIconViewUI(engine::GameObject* gameObj, engine::Text* timeText) {
  if (!gameObj || !timeText) return;
  const std::string shown = GetCountDownShow();
  if (shown.empty())
    gameObj->SetActive(false);
  else
    timeText->set_text(shown);
}

void RichmanModel::EventDotRichman(int32_t eventType, const std::vector<std::string>& data) {
  engine::json::Value dot = engine::json::Value::object();
  const std::vector<const char*> keys = RichmanDotKeys(eventType);
  // Missing values are sent as 0 and surplus ones are dropped. Type 7 with "1" and "5" sends
  // g_dice_use 1 and g_grid_num 5; an unknown type sends an empty object.
  for (size_t i = 0; i < keys.size(); ++i)
    dot[keys[i]] = i < data.size() ? EventParams::Int(data[i], 0) : 0;
  AnalyticInit::OnEvent("g_BigRich", engine::json::Dump(dot));
}

// ---- one move

RichmanModel::Move RichmanModel::CommitMove(int32_t walkCount, bool isGold) {
  // Does not check that a die is owned; the caller must have done so, because the spending at the
  // end cannot undo the move.
  Move move;
  const int32_t n = RewardCount();
  move.start = modelDataVO.currentIdx;
  if (walkCount < 1 || move.start >= n - 1) {
    move.target = move.start;
    return move;
  }
  // With 30 rows, start 27 and a roll of 6, the target is 29 and steps is 2.
  move.target = std::min(move.start + walkCount, n - 1);
  move.steps = move.target - move.start;
  // Must be set before the position changes, so that the screen still finds the token on the start
  // cell.
  m_OldGridIdx = move.start;
  SetGirdIdx(move.target);
  // Only the landing cell pays; cells passed on the way are skipped.
  move.rewardList = GetRewardList(RichmanRewardRows()[move.target], true);
  if (isGold) {
    SetDiceGoldCount(-1);
  } else {
    AddOwnGeneralItemCount(-1);
    EventDotRichman(7, {"1", std::to_string(move.target + 1)});
  }
  return move;
}

std::vector<ItemVO> RichmanModel::GetRewardList(const RichmanRewardVO& row, bool add) {
  RichManGiftModel* gifts = RichmanGifts();
  const bool gold = gifts && gifts->HasGoldRoad();
  // With the gold road active an empty GoldReward pays nothing; there is no fallback to Reward.
  std::vector<ItemVO> list = ParseRewardText(gold ? row.GoldReward : row.Reward);
  if (add)
    if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get())
      for (const ItemVO& item : list) items->ChangeItemNum(item.id, item.num, EItemChgReason::None, true);
  return list;
}

std::vector<ItemVO> RichmanModel::ParseRewardText(const std::string& text) {
  std::vector<ItemVO> out;
  if (text.empty()) return out;
  for (const std::string& entry : engine::Strings::Split(text, ',')) {
    // A trailing or doubled comma is skipped without an error, unlike a malformed entry.
    if (entry.empty()) continue;
    const std::vector<std::string> parts = engine::Strings::Split(entry, '|');
    // The marker for unreadable numbers lies far outside real ids and counts, so 0 and negative
    // values still pass. "1001|50,1004" yields 50 of item 1001 and logs the second entry.
    constexpr int32_t kBad = INT32_MIN;
    const int32_t id = parts.size() == 2 ? EventParams::Int(parts[0], kBad) : kBad;
    const int32_t num = parts.size() == 2 ? EventParams::Int(parts[1], kBad) : kBad;
    if (id == kBad || num == kBad) {
      engine::Debug::LogError("RichmanReward: reward entry \"" + entry + "\" is not \"id|count\"; left out");
      continue;
    }
    out.emplace_back(id, num);
  }
  return out;
}

int32_t RichmanModel::RewardCount() { return static_cast<int32_t>(RichmanRewardRows().size()); }
