/*
 * Holds the player's slot machine record and draws the spin results from two tables, one of
 * rewards and one of weighted rows. InitModel loads the record and the tables, then takes owned
 * rewards out of play. GetCalculationProbVO leaves its outcome in resultRewardlist and
 * resultLevel; counting the spin is a separate call to a Save method. The lists point at the
 * tables' own rows, so a weight changed here is changed in the table.
 */
#include "minigames/slotmachine/SlotMachineModel.h"

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/RandomHelper.h"
#include "core/StaticDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "minigames/slotmachine/SlotMachineProbVO.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotUtils.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/EventParams.h"
#include "seasonevents/SignInModel.h"
#include "skins/CosplayDataModel.h"
#include "skins/RoleClothModel.h"

SlotMachineModel::SlotMachineModel() = default;

// ---- life cycle

void SlotMachineModel::InitModel() {
  ActivityBaseDataModel::InitModel();
  // Starting from a fresh record means that a missing or unreadable save leaves default counts
  // instead of those of an earlier load.
  modelDataVO = SlotMachineModelData();
  s2c.Clear();
  const std::string stored = GetItem(saveDataKey).value_or("");
  if (!stored.empty())
    if (auto record = SlotMachineModelData::FromJson(stored)) modelDataVO = std::move(*record);
  StaticDataManager& tables = StaticDataManager::GetInstance();
  rewardDic.clear();
  // If two rows share an id, the later one wins.
  for (SlotMachineRewardVO& row : tables.SlotMachineRewardMap.list) rewardDic.insert_or_assign(row.id, &row);
  probList.clear();
  for (SlotMachineProbVO& row : tables.SlotMachineProbList.list) probList.push_back(&row);
  rewardlist.clear();
  resultProblist.clear();
  resultRewardlist.clear();
  // Random picks for the reels count on ids 1 to n. With ids 1, 2 and 4 the check meets 4 while
  // expecting 3, logs once and stops.
  int32_t expected = 1;
  for (const auto& [id, row] : rewardDic)
    if (id != expected++) {
      engine::Debug::LogError("SlotMachineModel: the table SlotReward does not hold the ids 1 to " +
                              std::to_string(rewardDic.size()) + " without gaps; the reels show only some rewards");
      break;
    }
  // Has to come last: it walks rewardDic and moves weights within probList, both filled above.
  InitWeightData();
}

void SlotMachineModel::InitData() { activityTypeId = ActivityTypeText(ActivityTypeID::SLOTMACHINE); }

// Drops the values that the red point and the chip thresholds are compared with; the player's
// record is left to ClearOldActivityData.
void SlotMachineModel::InitNewActivityData() { s2c.Clear(); }

void SlotMachineModel::ClearOldActivityData() {
  ActivityBaseDataModel::ClearOldActivityData();
  modelDataVO.Clear();
  // Saved at once, so the next InitModel does not load the finished run's counts again.
  SaveUserPBData();
}

void SlotMachineModel::SaveUserPBData() {
  ActivityBaseDataModel::SaveUserPBData();
  SaveItem(saveDataKey, modelDataVO.ToJson());
}

// ---- queries

bool SlotMachineModel::CheckOpen() { return GetStatus(true) == ActivityStatus::PLAYING; }

std::string SlotMachineModel::GetCountDownShow() {
  const ActivityStatus status = GetStatus(true);
  return EventParams::CountDownText(status, GetCountDown(status));
}

// An open ten-spin series lights the point whatever the coins; otherwise the coins must reach the
// price of a spin. Without an item model it stays dark.
bool SlotMachineModel::JudgeRedPoint() {
  if (modelDataVO.tenTimes > 0) return true;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items && items->GetItemNum(static_cast<int>(EItemID::Coin)) >= s2c.GetIntNumByKey(SlotMachineS2C::freeCoinKey);
}

std::string SlotMachineModel::GetParametersByKey(const std::string& key) const {
  return EventParams::Text(activityDataVo, key);
}

// Four random rewards, repeats possible; the index has no influence on them.
std::vector<SlotMachineRewardVO*> SlotMachineModel::GetRandomVoArry(int index) {
  (void)index;
  std::vector<SlotMachineRewardVO*> out;
  if (rewardDic.empty()) return out;
  const int32_t n = static_cast<int32_t>(rewardDic.size());
  for (int k = 0; k < 4; ++k) {
    // The upper bound is n + 1 so that the last id can come up too: 12 rewards give Range(1, 13).
    const int32_t id = engine::Random::Range(1, n + 1);
    // A table with gaps in its ids falls back to the first reward rather than an empty cell.
    auto it = rewardDic.find(id);
    out.push_back(it != rewardDic.end() ? it->second : rewardDic.begin()->second);
  }
  return out;
}

std::vector<SlotMachineRewardVO*> SlotMachineModel::GetType2_3VoArry() {
  std::vector<SlotMachineRewardVO*> out;
  for (const auto& [id, row] : rewardDic)
    if (row->type != SlotMachineRewardType::Currency) out.push_back(row);
  return out;
}

void SlotMachineModel::GetType3VoArryByCharacterId(int32_t characterId, std::vector<SlotMachineRewardVO*>* list) {
  if (!list || rewardDic.empty()) return;
  list->clear();
  for (const auto& [id, row] : rewardDic)
    if (row->type == SlotMachineRewardType::Character && row->itemId == characterId) list->push_back(row);
}

// True when the free spin can be taken: never used, or more than a day ago. Used at 10:00, it
// gives 60000 ms and false at 9:59 the next day. Once the day has passed, remainingMillis is
// negative, so callers should go by the result first.
bool SlotMachineModel::FreeSpin(int64_t& remainingMillis) {
  remainingMillis = 0;
  if (modelDataVO.freeTime == 0) return true;
  // A damaged save can hold a time outside the calendar (before 1970 or past the year 9999); the spin
  // counts as not taken rather than the date arithmetic overflowing.
  constexpr double kLastCalendarMillis = 253402300799999.0;
  // Written as a negated range so that a NaN, which fails both comparisons, is caught as well.
  if (!(modelDataVO.freeTime > 0 && modelDataVO.freeTime <= kLastCalendarMillis)) {
    engine::Debug::LogError("SlotMachineModel: KEY_SLOTMACHINE_DATA holds the free-spin time " +
                            std::to_string(modelDataVO.freeTime) + ", outside the calendar; the free spin counts as not taken");
    return true;
  }
  lastTimeSpanAdd1 = SignInModel::GetLocalDateTime(static_cast<int64_t>(modelDataVO.freeTime)).AddDays(1);
  const Orv::DateTime now = SignInModel::GetLocalDateTime(SignInModel::GetUTCMilliseconds());
  remainingMillis = lastTimeSpanAdd1.TicksSince(now) / Orv::DateTime::TicksPerMillisecond;
  return remainingMillis < 0;
}

// ---- taking owned rewards out of play

void SlotMachineModel::InitWeightData() {
  ObjectManager& models = ObjectManager::GetInstance();
  const CosplayDataModel* skins = models.cosplayDataModel.get();
  RoleClothModel* clothes = models.roleClothModel.get();
  for (const auto& [id, row] : rewardDic) {
    // A missing skin or clothes model counts as not owned, which leaves the reward in play.
    const bool owned = (row->type == SlotMachineRewardType::Cosplay && skins && !skins->isCosplayLock(row->itemId, row->num)) ||
                       (row->type == SlotMachineRewardType::Character && clothes &&
                        clothes->IsUnlockOfCloth(row->itemId, row->num));
    if (owned) AllocationWeight(*row);
  }
}

// Retires a reward: its rows leave probList and their weights go in equal parts to the remaining
// rows of the same grade and type, column by column. A removed weight of 6 with three receivers
// adds 2 to each. resultProblist serves as scratch space and ends empty, so rows from the last
// draw are gone afterwards.
void SlotMachineModel::AllocationWeight(SlotMachineRewardVO& reward) {
  reward.weight = 0;
  resultProblist.clear();
  // Going backwards keeps the indexes still to be visited valid while rows are removed. Collecting
  // all rows before sharing keeps a retired row from receiving weight.
  for (size_t i = probList.size(); i-- > 0;)
    if (probList[i]->rewardId == reward.id) {
      resultProblist.push_back(probList[i]);
      SlotUtils::RemoveItemByIndex(&probList, i);
    }
  for (SlotMachineProbVO* removed : resultProblist) {
    std::vector<SlotMachineProbVO*> receivers;
    for (SlotMachineProbVO* row : probList)
      if (row->grade == removed->grade && row->type == removed->type) receivers.push_back(row);
    // With no row of the same grade and type left, the weight simply drops out of the table.
    if (receivers.empty()) continue;
    const float share = 1.0f / static_cast<float>(receivers.size());
    const auto from = removed->Columns();
    for (SlotMachineProbVO* row : receivers) {
      const auto to = row->Columns();
      for (size_t c = 0; c < to.size(); ++c) *to[c] += *from[c] * share;
    }
  }
  resultProblist.clear();
}

// ---- the draw

int32_t SlotMachineModel::ColumnOf(int32_t times) {
  if (times <= 10) return times < 0 ? 0 : times;
  return times <= 50 ? 10 : 50;
}

void SlotMachineModel::ReportShortDraw(size_t drawn, size_t wanted, const char* table) {
  engine::Debug::LogError(std::string("SlotMachineModel: the table ") + table + " has " + std::to_string(drawn) +
                          " rows that can be drawn, " + std::to_string(wanted) +
                          " are needed; the result shows what was drawn");
}

// Draws up to three weighted rows and lets the first one's grade decide. Grade 1 gives three
// rewards drawn afresh, grade 2 looks for a second reward, and any other grade gives the first
// row's reward alone.
void SlotMachineModel::GetCalculationProbVO() {
  const int32_t n = ColumnOf(modelDataVO.times);
  // Set anew before each draw, since both the spin count and the columns may have changed since
  // the last one.
  for (SlotMachineProbVO* row : probList) row->currentWeight = row->Column(n);
  if (!RandomHelper::GetRandomList(&probList, resultProblist, 3) || resultProblist.empty()) {
    if (probList.empty()) engine::Debug::LogError("SlotMachineModel: the table SlotMachine has no rows in play; no draw");
    return;
  }
  if (resultProblist.size() < 3) ReportShortDraw(resultProblist.size(), 3, "SlotMachine");
  const SlotMachineProbVO* first = resultProblist.front();
  if (first->grade == 1) {
    // Filled on the first grade 1 draw after InitModel has emptied it, then reused.
    if (rewardlist.empty())
      for (const auto& [id, row] : rewardDic) rewardlist.push_back(row);
    std::vector<SlotMachineRewardVO*> drawn;
    if (RandomHelper::GetRandomList(&rewardlist, drawn, 3) && !drawn.empty()) {
      if (drawn.size() < 3) ReportShortDraw(drawn.size(), 3, "SlotReward");
      resultRewardlist = std::move(drawn);
      resultLevel = SlotMachineRewardLevel::ONE;
    }
    return;
  }
  resultRewardlist.clear();
  auto it = rewardDic.find(first->rewardId);
  if (it == rewardDic.end()) {
    engine::Debug::LogError("SlotMachineModel: the table SlotMachine names the reward " + std::to_string(first->rewardId) +
                            ", which SlotReward lacks; no result");
    return;
  }
  resultRewardlist.push_back(it->second);
  // Stands unless the search below finds a different second reward.
  resultLevel = SlotMachineRewardLevel::THERR;
  if (first->grade != 2) return;
  // Searches from the last row down to index 1, skipping grade 1 and the first row's own reward.
  // Drawn rewards 7, 9, 7 with grades 2, 3, 2 skip the last 7, take 9 and end as level TWO.
  for (size_t i = resultProblist.size(); i-- > 1;) {
    const SlotMachineProbVO* row = resultProblist[i];
    if (row->grade > 1 && row->rewardId != first->rewardId) {
      if (auto second = rewardDic.find(row->rewardId); second != rewardDic.end()) {
        resultRewardlist.push_back(second->second);
        resultLevel = SlotMachineRewardLevel::TWO;
        return;
      }
    }
  }
}

// ---- counting

void SlotMachineModel::SaveFreeSpinTime() {
  ++modelDataVO.totalTimes;
  ++modelDataVO.times;
  // Starts the one-day wait that FreeSpin measures; the free spin also counts towards the weight
  // column.
  modelDataVO.freeTime = static_cast<double>(SignInModel::GetUTCMilliseconds());
  SaveUserPBData();
}

void SlotMachineModel::SaveSpinTimes(bool isReset) {
  if (isReset) {
    // Sends the next draw back to column 0, while totalTimes keeps its value.
    modelDataVO.times = 0;
  } else {
    ++modelDataVO.totalTimes;
    ++modelDataVO.times;
  }
  SaveUserPBData();
}

// Advances the ten-spin series and returns true once it is closed. Counts 1 to 10 are open; the
// next call reaches 11 and falls back to 0, as a reset does at once.
bool SlotMachineModel::SaveTenTimes(bool isReset) {
  ++modelDataVO.tenTimes;
  if (modelDataVO.tenTimes > 10 || isReset) modelDataVO.tenTimes = 0;
  SaveUserPBData();
  return modelDataVO.tenTimes == 0;
}

// Stores the chips as the new total, not as an addition, and returns true when the reward is
// complete. With a threshold of 20, 19 chips are saved and give false; 20 store -1 and retire the
// reward. A negative number completes it directly.
bool SlotMachineModel::SaveCosplayNum(SlotMachineRewardVO& reward, int32_t chips) {
  modelDataVO.SetNowNumById(reward.id, chips);
  const int32_t count = modelDataVO.GetNowNumById(reward.id);
  const int32_t threshold = s2c.GetIntNumByKey(reward.type == SlotMachineRewardType::Character
                                                   ? SlotMachineS2C::characterCoinKey
                                                   : SlotMachineS2C::cosplayCoinKey);
  if (chips >= 0 && count < threshold) {
    SaveUserPBData();
    return false;
  }
  modelDataVO.SetNowNumById(reward.id, -1);
  AllocationWeight(reward);
  SaveUserPBData();
  return true;
}

void SlotMachineModel::SaveTotalValue(int32_t money, int32_t reward, bool save) {
  modelDataVO.totalMoney += money;
  modelDataVO.totalReward += reward;
  // Without save the totals change in memory alone and reach storage with the next SaveUserPBData.
  if (save) SaveUserPBData();
}
