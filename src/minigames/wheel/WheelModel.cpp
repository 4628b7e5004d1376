/*
 * Keeps the rules and saved progress of two separate wheels. The daily wheel takes its slot sets,
 * prices and weights from the activity's parameters, and its progress in wheelDataVo decides which
 * price and weights apply to the next spin. The in-level wheel takes its conditions and slots from
 * configuration constants and counts its spins in wheelSaveData. LoadGameWheelItems has to run
 * before GetGameWheelIndex, which draws from the list it fills. Both weighted draws give no chance
 * to a skin that cannot be granted.
 */
#include "minigames/wheel/WheelModel.h"

#include "minigames/wheel/WheelViewLogic.h"
#include "ui/ViewManager.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/DateTime.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/text/Strings.h"
#include "platform/InfoReport.h"
#include "platform/UserTagModel.h"
#include "restaurantevents/EventParams.h"
#include "skins/CosplayDataModel.h"

namespace {

constexpr int kWheelOpenCondition = 12;

// A whole number of the wheel's configuration; a malformed one reads 0 and is logged with its source.
int32_t WheelConfigInt(const std::string& text, const std::string& source) {
  // INT32_MIN marks a failed read, so a text holding exactly that number is treated as malformed
  // too.
  const int32_t value = EventParams::Int(text, INT32_MIN);
  if (value != INT32_MIN) return value;
  engine::Debug::LogError("WheelModel: \"" + text + "\" in " + source + " is not a whole number; it reads 0");
  return 0;
}

struct WheelLocalDay {
  int year;
  int dayOfYear;
};

// Days count from 1: on 1 February 31 whole days have passed since new year, which gives 32. The
// new year is built with the same kind as now, so both ends of the difference are on one clock.
WheelLocalDay WheelToday() {
  const Orv::DateTime now = Orv::DateTime::Now();
  const auto newYear = Orv::DateTime::Make(now.Year(), 1, 1, 0, 0, 0, now.Kind());
  const int64_t days = newYear ? now.Date().TicksSince(*newYear) / Orv::DateTime::TicksPerDay : 0;
  return {now.Year(), static_cast<int>(days) + 1};
}

bool WheelPayingTag(const std::string& tag) { return tag == "fish" || tag == "dolphin" || tag == "whale"; }

std::string WheelPlayerTag() {
  const auto& tags = ObjectManager::GetInstance().userTagModel;
  return tags ? tags->GetUserTag() : std::string("natural");
}

}  // namespace

// ---- daily wheel

void WheelModel::InitModel() {
  ActivityBaseDataModel::InitModel();
  const std::string stored = GetItem(wheelDataModelKey).value_or("");
  // With nothing saved the set-up is skipped, and the slots, prices and weights are filled only
  // once InitNewActivityData runs. A saved text that cannot be read still goes through the set-up,
  // over a new record.
  if (!stored.empty()) {
    wheelDataVo = WheelDataVO::FromJson(stored, wheelDataModelKey).value_or(WheelDataVO());
    SetUpFromPeriod();
  }
  InitGameWheel();
}

void WheelModel::InitNewActivityData() {
  // SetUpFromPeriod appends to these lists, so without the clearing the previous period's sets,
  // prices and weights would stay in front of the new ones.
  allRewardList.clear();
  wheelItemVOList.clear();
  priceItemVOList.clear();
  allRateList.clear();
  maxWheelNumEveryDay = 0;
  wheelDataVo = WheelDataVO();
  SetUpFromPeriod();
}

void WheelModel::SetUpFromPeriod() {
  if (const auto& params = activityDataVo.parameters; params && params->is_object()) {
    for (const auto& [key, value] : params->items()) {
      // Each key containing "RewardObtain" adds one slot set, its slots parted by '|'. The saved
      // rewardListIndex counts the sets in the order they are met here.
      if (key.find("RewardObtain") == std::string::npos) continue;
      std::vector<WheelVO> set;
      const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
      for (const std::string& piece : engine::Strings::Split(text, '|')) set.emplace_back(piece);
      allRewardList.push_back(std::move(set));
    }
    if (params->contains("Price")) {
      // The pieces price the day's spins in order, the first piece for the first spin. A piece
      // without a second part gets 0 there.
      for (const std::string& piece : engine::Strings::Split(EventParams::Text(activityDataVo, "Price"), '|')) {
        const auto parts = engine::Strings::Split(piece, ';');
        priceItemVOList.emplace_back(WheelConfigInt(parts[0], "Price"),
                                     parts.size() > 1 ? WheelConfigInt(parts[1], "Price") : 0);
      }
    }
    if (params->contains("Rate")) {
      const auto groups = engine::Strings::Split(EventParams::Text(activityDataVo, "Rate"), '|');
      // The number of weight groups is also the number of spins a day: "10;20|30;40|50;60" allows
      // three spins, each with its own weights for the slots.
      maxWheelNumEveryDay = static_cast<int32_t>(groups.size());
      for (const std::string& group : groups) {
        std::vector<int32_t> weights;
        for (const std::string& w : engine::Strings::Split(group, ';')) weights.push_back(WheelConfigInt(w, "Rate"));
        allRateList.push_back(std::move(weights));
      }
    }
  }
  // Has to come after the sets are read, because a new day draws its index from their number, and
  // before the slot list is chosen by that index.
  judgeNewDay();
  if (!allRewardList.empty()) {
    const int32_t index = wheelDataVo.rewardListIndex;
    // The saved index can be out of range when the parameters hold fewer sets than when it was
    // drawn. Only the list in use falls back to set 0; the saved index stays unchanged.
    if (index < 0 || index >= static_cast<int32_t>(allRewardList.size())) {
      engine::Debug::LogError("WheelModel: the saved slot set " + std::to_string(index) + " is not among the " +
                              std::to_string(allRewardList.size()) + " sets; set 0 is used");
      wheelItemVOList = allRewardList[0];
    } else {
      wheelItemVOList = allRewardList[static_cast<size_t>(index)];
    }
  }
  SaveUserPBData();
}

void WheelModel::SaveUserPBData() {
  ActivityBaseDataModel::SaveUserPBData();
  SaveWheelData();
}

void WheelModel::SaveWheelData() { SaveItem(wheelDataModelKey, wheelDataVo.ToJson()); }

// Starts a new day only when isEqualToDay answers exactly 1 and a period is held. The spin count,
// the stamp and the slot set are renewed, while a cached reward and the pop-up day carry over.
bool WheelModel::judgeNewDay() {
  if (Orv::TimeManager::Instance().isEqualToDay(wheelDataVo.wheelTimeStamp) != 1 || !HoldsPeriod()) return false;
  wheelDataVo.intradayWheelCount = 0;
  wheelDataVo.wheelTimeStamp = Orv::TimeManager::GetTimeStamp(false);
  wheelDataVo.rewardListIndex = engine::Random::Range(0, static_cast<int32_t>(allRewardList.size()));
  SaveWheelData();
  return true;
}

bool WheelModel::judgeWheelIsOpen() {
  // The day is rolled first so that yesterday's used-up spins do not keep the wheel shut today.
  judgeNewDay();
  if (wheelDataVo.intradayWheelCount >= maxWheelNumEveryDay) return false;
  if (!ConditionCtrl::GetConditionById(kWheelOpenCondition)) return false;
  const ActivityStatus status = GetStatus(true);
  return status == ActivityStatus::PLAYING || status == ActivityStatus::SHOW;
}

// Stays on the last spin once all are used: with three spins a day, counts 0, 1, 2 and 3 give 0,
// 1, 2 and 2. With no spins a day it gives -1, which both callers have to turn away.
int32_t WheelModel::SpinIndex() const {
  return wheelDataVo.intradayWheelCount < maxWheelNumEveryDay ? wheelDataVo.intradayWheelCount
                                                                : maxWheelNumEveryDay - 1;
}

ItemVO WheelModel::getPriceItemVO() const {
  const int32_t k = SpinIndex();
  if (k < 0 || k >= static_cast<int32_t>(priceItemVOList.size())) return ItemVO();  // no entry: free
  return priceItemVOList[static_cast<size_t>(k)];
}

// Returns a copy, so randomWheelItemVO can change weights without touching the configured ones.
std::vector<int32_t> WheelModel::getWheelRateList() const {
  const int32_t k = SpinIndex();
  if (k < 0 || k >= static_cast<int32_t>(allRateList.size())) return {};
  return allRateList[static_cast<size_t>(k)];
}

// Moves the price and the weights on to the next spin, so those of the current spin have to be
// read before this call. Returns false and saves nothing when the day's spins are used up.
bool WheelModel::changeCurSpinNum() {
  if (wheelDataVo.intradayWheelCount >= maxWheelNumEveryDay) return false;
  ++wheelDataVo.intradayWheelCount;
  SaveWheelData();
  return true;
}

// Picks a slot in proportion to its weight. With weights 10, 0 and 30 the number drawn is 0 to 39:
// 9 gives slot 0, while 10 passes over slot 1 and gives slot 2. Without a positive weight the
// answer is slot 0.
int32_t WheelModel::randomWheelItemVO() {
  std::vector<int32_t> weights = getWheelRateList();
  // RateTest holds a slot number counted from 1 and the weight to give it. It is cleared whether
  // it was used or not, so it affects one draw at most.
  if (RateTest.size() == 2) {
    if (RateTest[0] >= 1 && static_cast<size_t>(RateTest[0]) <= weights.size())
      weights[static_cast<size_t>(RateTest[0] - 1)] = RateTest[1];
  }
  RateTest.clear();
  // A weight past the slot set (a server record with more weights than slots) weighs nothing: the draw
  // lands on a slot the wheel shows or on none.
  if (weights.size() > wheelItemVOList.size()) weights.resize(wheelItemVOList.size());
  // Relies on the cut above, as each weight's position is used to look up its slot. Zeroing before
  // the sum shares a barred skin's chance among the other slots in proportion.
  for (size_t i = 0; i < weights.size(); ++i)
    if (wheelItemVOList[i].IsSkin() && !SkinGrantable(wheelItemVOList[i])) weights[i] = 0;
  int32_t sum = 0;
  for (int32_t w : weights) sum += w > 0 ? w : 0;
  const int32_t r = engine::Random::Range(0, sum);
  int32_t total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    total += weights[i] > 0 ? weights[i] : 0;
    if (total > r) return static_cast<int32_t>(i);
  }
  return 0;
}

// The slot stays in the saved record, across restarts and day changes, until clearLastWheelReward
// or a new period's record removes it.
void WheelModel::saveLastGetWheelReward(const WheelVO& slot) {
  wheelDataVo.cacheRewardItem = slot;
  SaveWheelData();
}

void WheelModel::clearLastWheelReward() {
  wheelDataVo.cacheRewardItem.reset();
  SaveWheelData();
}

bool WheelModel::TodayIsAutoPoped() const { return wheelDataVo.autoPopDayID == Orv::TimeManager::GetTodayDayID(); }

void WheelModel::SaveWheelViewAutoPopDayID() {
  wheelDataVo.autoPopDayID = Orv::TimeManager::GetTodayDayID();
  SaveWheelData();
}

// ---- skins

bool WheelModel::SkinGrantable(const WheelVO& slot) {
  // The skin's slot must be open and the skin itself still locked, so a skin already unlocked is
  // never granted again.
  const auto& skins = ObjectManager::GetInstance().cosplayDataModel;
  if (!skins || !slot.IsSkin()) return false;
  return !skins->isSlotLock(slot.SkinSlotId()) && skins->isCosplayLock(slot.SkinSlotId(), slot.SkinId());
}

bool WheelModel::GrantSkin(const WheelVO& slot) {
  // Checked again here because the skin may have been unlocked since the draw; on false nothing is
  // saved or reported.
  if (!SkinGrantable(slot)) return false;
  ObjectManager::GetInstance().cosplayDataModel->SaveCosplaySlot(slot.SkinSlotId(), slot.SkinId(), false);
  InfoReport::ReportSlotGet(slot.SkinSlotId(), 6, slot.SkinId());
  return true;
}

// ---- in-level wheel

void WheelModel::InitGameWheel() {
  const std::string stored = GetItem(std::string(LevelWheelSaveKey)).value_or("");
  if (!stored.empty()) {
    // Parsed into a separate record, so a text that fails halfway leaves wheelSaveData as it was.
    GameWheelData read;
    if (read.FromJsonOverwrite(stored)) wheelSaveData = read;
  }
  if (RollGameWheelDay()) SaveGameWheelData();
}

// The year is compared as well, since day 32 comes round every year. Only the day's count is
// reset; the level's count runs on until GameWheelPassLevel. Saving is left to the caller.
bool WheelModel::RollGameWheelDay() {
  const WheelLocalDay today = WheelToday();
  if (wheelSaveData.Year == 0) wheelSaveData.Year = today.year;  // written before the year was kept
  if (wheelSaveData.Date == today.dayOfYear && wheelSaveData.Year == today.year) return false;
  wheelSaveData.Date = today.dayOfYear;
  wheelSaveData.Year = today.year;
  wheelSaveData.TodaySpinTime = 0;
  return true;
}

void WheelModel::SaveGameWheelData() { SaveItem(std::string(LevelWheelSaveKey), wheelSaveData.ToJson()); }

// Looks up the conditions in two steps: with "whale;A|natural;B" a player tagged whale gets the
// constant named A, whose text holds the seven numbers. When a step fails, wheelCondition keeps
// its values.
void WheelModel::ParseGameWheelCondition() {
  StaticDataManager& data = StaticDataManager::GetInstance();
  const std::string tags = data.getConfigConstant("TurntableTag").value_or("");
  if (tags.empty()) return;
  std::unordered_map<std::string, std::string> table;
  for (const std::string& piece : engine::Strings::Split(tags, '|')) {
    const auto pair = engine::Strings::Split(piece, ';');
    if (pair.size() == 2) table.emplace(pair[0], pair[1]);  // a repeated tag keeps its first pair
  }
  const std::string tag = WheelPlayerTag();
  const auto found = table.find(tag);
  if (found == table.end()) {
    engine::Debug::LogError("Game Wheel userTag null:" + tag);
    return;
  }
  const std::string condition = data.getConfigConstant(found->second).value_or("");
  if (condition.empty()) {
    engine::Debug::LogError("Game Wheel conditionKey null:" + found->second);
    return;
  }
  const auto parts = engine::Strings::Split(condition, ';');
  // Checked before the first field is written, which also keeps the loop below inside the array of
  // seven.
  if (parts.size() != 7) {
    engine::Debug::LogError("Game Wheel Config Error:" + condition);
    return;
  }
  // The order here is the order of the numbers in the configuration text, so the two must change
  // together.
  int32_t* fields[] = {&wheelCondition.OpenLevelId, &wheelCondition.LevelGetTimeLimit,
                       &wheelCondition.DailyGetTimeLimit, &wheelCondition.CDTime,
                       &wheelCondition.GoldLimit, &wheelCondition.ContinueErrorTime,
                       &wheelCondition.IdleTime};
  for (size_t i = 0; i < parts.size(); ++i) *fields[i] = WheelConfigInt(parts[i], found->second);
}

// The result refers to the member list, so a later call also changes what an earlier caller still
// holds. When the constant is empty the list is too, and GetGameWheelIndex then answers 0.
const std::vector<WheelVO>& WheelModel::LoadGameWheelItems() {
  gameWheelData.clear();
  const std::string key = WheelPayingTag(WheelPlayerTag()) ? "LocalTurntable_Pay" : "LocalTurntable";
  const std::string text = StaticDataManager::GetInstance().getConfigConstant(key).value_or("");
  if (text.empty()) return gameWheelData;
  for (const std::string& piece : engine::Strings::Split(text, '|')) gameWheelData.emplace_back(piece);
  return gameWheelData;
}

void WheelModel::SaveLevelWheelData() {
  // Rolled before counting, so the first spin after midnight is counted as 1 for the new day and
  // not added to yesterday's total.
  RollGameWheelDay();
  ++wheelSaveData.TodaySpinTime;
  ++wheelSaveData.LevelSpinTime;
  engine::Debug::Log("===save wheel data:" + wheelSaveData.ToJson());
  SaveGameWheelData();
}

void WheelModel::GameWheelPassLevel() {
  LastShowGameWheelBtnTime = 0;
  wheelSaveData.LevelSpinTime = 0;
  SaveGameWheelData();
}

// Reads the weights as percentages against a number from 1 to 100. With 20, 30 and 50, a 20 gives
// slot 0 and a 21 gives slot 1. Slots whose share starts past 100 are never drawn.
int32_t WheelModel::GetGameWheelIndex() const {
  const int32_t count = static_cast<int32_t>(gameWheelData.size());
  // A debug index within the list skips the draw, the skin check included.
  if (DebugWheelIndex != -1 && DebugWheelIndex >= 0 && DebugWheelIndex < count) return DebugWheelIndex;
  const int32_t r = engine::Random::Range(1, 101);
  int32_t total = 0;
  for (int32_t i = 0; i < count; ++i) {
    const WheelVO& slot = gameWheelData[static_cast<size_t>(i)];
    // Unlike in the daily draw, the skipped weight is not shared out: with 20, 30 and 50 and the
    // middle slot barred, 21 to 70 gives slot 2 and anything above ends in the fallback to slot 0.
    if (slot.IsSkin() && !SkinGrantable(slot)) continue;
    const auto& reward = slot.getRewardData();
    const int32_t weight = reward ? reward->weight : 0;
    if (weight <= 0) continue;
    total += weight;
    if (total >= r) return i;
  }
  engine::Debug::LogError("GetWheelIndex Error:" + std::to_string(r));
  return 0;
}

void WheelModel::showWheelView() {
  Orv::ViewManager::Instance().ShowView<WheelViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
}
