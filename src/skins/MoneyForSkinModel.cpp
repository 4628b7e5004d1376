/*
 * Turns theme rows into sorted cell data and answers whether the shop and its themes are open.
 * GetAllCellDataList parses each row through GetCellData and GetRewardDataList, which ask
 * EntryState for ownership, and then orders the themes themselves. Results are built anew on every
 * call, so a list obtained before a purchase does not reflect it. CheckOpen also gates the
 * tutorial check.
 */
#include "skins/MoneyForSkinModel.h"

#include <algorithm>

#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/ITownTaskVO.h"

void MoneyForSkinModel::InitModel() { Orv::CallTrace::Record("MoneyForSkinModel.InitModel"); }

std::vector<MoneyForSkinVO> MoneyForSkinModel::GetConfigDataList() const {
  return StaticDataManager::GetInstance().MoneyForSkinDataList.list;
}

int MoneyForSkinModel::EntryState(const MoneyForSkinSmallCellData& entry) {
  CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get();
  // The slot is tested before the skin, so an owned skin in an unbuilt slot still gives 0, as does
  // an absent skin model.
  if (!skins || skins->isSlotLock(entry.slotId)) return 0;
  return skins->isCosplayLock(entry.slotId, entry.skinId) ? 1 : 2;
}

int MoneyForSkinModel::SortKey(const MoneyForSkinSmallCellData& entry) {
  if (entry.rewardType != 2) return 2;
  switch (EntryState(entry)) {
    case 1: return 1;
    case 2: return 3;
    default: return 2;
  }
}

// Entries are parted by ';', the two halves by ',' and the numbers by '|'. For example
// "2|5|3,1001|200" gives type 2, slot 5, skin 3, item 1001 and price 200. The outputs are reset
// first, so an empty text yields an empty list and a count of 0.
void MoneyForSkinModel::GetRewardDataList(const std::string& reward, std::vector<MoneyForSkinSmallCellData>& out,
                                          int& unLockCount, int themeId) const {
  out.clear();
  unLockCount = 0;
  if (reward.empty()) return;
  const std::vector<std::string> entries = engine::Strings::Split(reward, ';');
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::vector<std::string> halves = engine::Strings::Split(entries[i], ',');
    // Without exactly two halves both lists stay empty, so the size check below rejects the entry
    // before anything is indexed.
    const std::vector<std::string> what = halves.size() == 2 ? engine::Strings::Split(halves[0], '|') : std::vector<std::string>{};
    const std::vector<std::string> cost = halves.size() == 2 ? engine::Strings::Split(halves[1], '|') : std::vector<std::string>{};
    int n[5] = {};
    bool ok = what.size() == 3 && cost.size() == 2;
    // Indexes 0 to 2 read the first half and 3 to 4 the second, so k = 3 reads cost[0]; the first
    // number that fails to parse ends the loop.
    for (size_t k = 0; ok && k < 5; ++k) ok = engine::Strings::TryParse(k < 3 ? what[k] : cost[k - 3], n[k]);
    if (!ok) {
      engine::Debug::LogError("MoneyForSkin: theme " + std::to_string(themeId) + " entry " + std::to_string(i) + " \"" +
                              entries[i] + "\" is not \"type|slot|skin,item|price\"; it is left out");
      continue;
    }
    MoneyForSkinSmallCellData e;
    // The index counts skipped entries too: if entry 1 of three is malformed, the remaining two
    // keep 0 and 2.
    e.rewardIdx = static_cast<int>(i);
    e.rewardType = n[0];
    e.slotId = n[1];
    e.skinId = n[2];
    e.needItemId = n[3];
    e.price = n[4];
    // Only owned slot skins are counted; entries of other kinds are listed without adding to the
    // count.
    if (e.rewardType == 2 && EntryState(e) == 2) ++unLockCount;
    out.push_back(e);
  }
  // Each key is worked out once before sorting, so comparisons do not query ownership again; equal
  // keys fall back to the text's order.
  std::vector<std::pair<int, MoneyForSkinSmallCellData>> keyed;
  keyed.reserve(out.size());
  for (const auto& e : out) keyed.emplace_back(SortKey(e), e);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.rewardIdx < b.second.rewardIdx;
  });
  for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
}

MoneyForSkinCellData MoneyForSkinModel::GetCellData(const MoneyForSkinVO& row) const {
  MoneyForSkinCellData cell;
  cell.dataVO = row;
  GetRewardDataList(row.reward, cell.rewardList, cell.unLockCount, row.id);
  return cell;
}

int MoneyForSkinModel::ThemeArea(const MoneyForSkinVO& row) {
  const ITownTaskVO* task = StaticDataManager::GetInstance().TaskMap.GetItem(row.task);
  return task ? task->Area : 0;
}

std::vector<MoneyForSkinCellData> MoneyForSkinModel::GetAllCellDataList(const std::vector<MoneyForSkinVO>& rows) const {
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  // Without a task model the day is 0, so a theme of area 0 stays closed, because 0 < 0 is false.
  const int day = tasks ? tasks->GetTaskDay() : 0;
  struct Keyed {
    MoneyForSkinCellData cell;
    bool open;
    bool left;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(rows.size());
  for (const MoneyForSkinVO& row : rows) {
    MoneyForSkinCellData cell = GetCellData(row);
    // The count is compared before the cell is moved into the list below.
    const bool left = cell.unLockCount < static_cast<int>(cell.rewardList.size());
    keyed.push_back({std::move(cell), ThemeIsOpen(row, day), left});
  }
  // Open themes with skins left come first, then open finished ones, then closed ones, each group
  // by ascending task id. Completion is ignored among closed themes.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.open != b.open) return a.open;
    if (a.open && a.left != b.left) return a.left;
    return a.cell.dataVO.task < b.cell.dataVO.task;
  });
  std::vector<MoneyForSkinCellData> out;
  out.reserve(keyed.size());
  for (Keyed& k : keyed) out.push_back(std::move(k.cell));
  return out;
}

bool MoneyForSkinModel::CheckOpen() const {
  // The load check stands first, so the condition is not evaluated until it passes.
  return StaticDataManager::GetInstance().IsLoadFinish(false) && ConditionCtrl::GetConditionById(kOpenCondition);
}

void MoneyForSkinModel::CheckMoneyForSkinGuide() {
  Orv::CallTrace::Record("MoneyForSkinModel.CheckMoneyForSkinGuide");
  GuideManager& guides = GuideManager::Instance();
  // Nothing starts while another guide plays, the shop is closed or a story is running; a finished
  // guide is ruled out next.
  if (guides.IsPlayGuide() || !CheckOpen() || VxStoryManager::Instance().isStorying) return;
  if (guides.mGuideModel.IsFinish("Guide_3_001")) return;
  // Set before the dispatch, so a listener that reads the flag during the event finds it true.
  guides.HasOpenGuide = true;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                              static_cast<int>(GuideNewFunctionType::MoneyForSkin));
}
