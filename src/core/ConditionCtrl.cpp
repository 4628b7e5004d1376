/*
 * Holds one shared table of conditions, filled from an asset by Init or ReloadDataForABTest, and
 * answers questions from it. Loading stores the items by id and collects, for those marked with
 * DisappearNext, the Param of their first clause in hideNextList. GetConditionById walks an item's
 * clauses in order, gets a value for each from Measure, compares it with the clause's Param and
 * folds the outcomes into one answer.
 */
#include "core/ConditionCtrl.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "boot/res/ResLoader.h"
#include "core/ConditionAsset.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "player/GameDataModel.h"
#include "player/UserDataModel.h"
#include "tasks/taskline/TownTaskModel.h"

namespace {

struct ConditionState {
  std::unique_ptr<engine::OrderedDict<int, ConditionItem>> dic;  // absent until Init
  ResLoader resLoader;
  std::vector<int32_t> hideNextList;
};

ConditionState& State() { return engine::Singleton<ConditionState>::Instance(); }

std::optional<ConditionAsset> LoadAsset(const std::string& name) {
  const engine::TextAsset* text = State().resLoader.LoadSync<engine::TextAsset>(name);
  if (!text) return std::nullopt;
  return ConditionAsset::Parse(text->text(), name);
}

}  // namespace

void ConditionCtrl::AddHideNext(const ConditionItem& item) {
  if (item.DisappearNext != 1) return;
  // The level is looked up in the table by id, not taken from the argument, so the item must have
  // been inserted before this runs.
  const int32_t level = GetConditionParmByIndex(item.Id, 0);
  auto& list = State().hideNextList;
  if (std::find(list.begin(), list.end(), level) == list.end()) list.push_back(level);
}

void ConditionCtrl::Init() {
  ConditionState& s = State();
  // Made before the asset is read, so IsLoaded is true after Init even when the asset is missing.
  s.dic = std::make_unique<engine::OrderedDict<int, ConditionItem>>();
  const auto asset = LoadAsset("Condition");
  if (!asset || !asset->hasList) return;
  for (const ConditionItem& item : asset->conditionList) s.dic->insert_or_assign(item.Id, item);
  for (const auto& [id, item] : *s.dic) AddHideNext(item);
}

void ConditionCtrl::ReloadDataForABTest(const std::string& assetName) {
  // Read and checked before the table or the list is touched, so that a failed load keeps the
  // current set in use.
  const auto asset = LoadAsset(assetName);
  if (!asset || !asset->hasList) return;
  ConditionState& s = State();
  s.dic = std::make_unique<engine::OrderedDict<int, ConditionItem>>();
  s.hideNextList.clear();
  for (const ConditionItem& item : asset->conditionList) {
    s.dic->insert_or_assign(item.Id, item);
    // Runs right after each insert, so if an id repeats and both items are marked, the levels of
    // both are listed; Init fills the whole table first and adds only the later one.
    AddHideNext(item);
  }
}

bool ConditionCtrl::IsLoaded() { return engine::Singleton<ConditionState>::Exists() && State().dic != nullptr; }

const std::vector<int32_t>& ConditionCtrl::hideNextList() { return State().hideNextList; }

const std::vector<ConditionContent>* ConditionCtrl::GetConditionConentListById(int id) {
  const auto& dic = State().dic;
  if (!dic) return nullptr;
  const ConditionItem* item = dic->get(id);
  // The pointer leads into the table, which Init and a successful reload replace; do not keep it
  // across either.
  return item && item->hasContentList ? &item->contentList : nullptr;
}

int32_t ConditionCtrl::GetConditionParmByIndex(int id, int index) {
  const auto* clauses = GetConditionConentListById(id);
  if (!clauses || index < 0 || static_cast<size_t>(index) >= clauses->size()) return kMissing;
  return (*clauses)[static_cast<size_t>(index)].Param;
}

bool ConditionCtrl::IsHideNext(int levelId) {
  const auto& list = State().hideNextList;
  return std::find(list.begin(), list.end(), levelId) != list.end();
}

int32_t ConditionCtrl::Measure(const ConditionContent& clause) {
  ObjectManager& models = ObjectManager::GetInstance();
  switch (static_cast<ConditionType>(clause.ConditionType)) {
    case ConditionType::Level: {
      // Without its model the stage counts as 0 and is therefore not measured, which makes the
      // condition false. TodayPassStage without its model gives a plain 0 instead, which is
      // compared like any other value.
      const int32_t stage = models.gameDataModel ? models.gameDataModel->GetStageId(GameCSVType::MainLine) : 0;
      return stage < 1 ? kNotMeasured : stage;
    }
    case ConditionType::TaskComplete:
      // A completed task measures as its own id. For Param 7 with GreaterThan_or_EqualTo, a
      // completed task gives 7 >= 7, true, and an open one 0 >= 7, false.
      return models.townTaskModel && models.townTaskModel->IsTaskCompleteById(clause.Param) ? clause.Param : 0;
    case ConditionType::TodayPassStage:
      return models.userDataModel ? models.userDataModel->GetTodayPassLevelNum() : 0;
    default:
      return kNotMeasured;
  }
}

bool ConditionCtrl::GetConditionById(int id) {
  const auto& dic = State().dic;
  if (!dic || dic->empty()) return false;
  const ConditionItem* item = dic->get(id);
  if (!item || !item->hasContentList || item->contentList.empty()) return false;
  // Empty until the first clause is folded, so that Or and And need no different starting values.
  // At stage 12, the Level clauses >= 10 and < 12 give true and false: And folds them to false, Or
  // to true.
  std::optional<bool> result;
  for (const ConditionContent& clause : item->contentList) {
    const int32_t value = Measure(clause);
    if (value == kNotMeasured) return false;
    if (value == kMissing) return true;
    bool holds = false;
    switch (static_cast<ConditionOperation>(clause.Operation)) {
      case ConditionOperation::LessThan: holds = value < clause.Param; break;
      case ConditionOperation::GreaterThan: holds = value > clause.Param; break;
      case ConditionOperation::LessThan_or_EqualTo: holds = value <= clause.Param; break;
      case ConditionOperation::GreaterThan_or_EqualTo: holds = value >= clause.Param; break;
      default: holds = false; break;
    }
    // With any other LogicType nothing is folded, so a loop that runs to its end answers false.
    if (item->LogicType != static_cast<int>(LogicType::Or) && item->LogicType != static_cast<int>(LogicType::And))
      continue;
    if (!result)
      result = holds;
    else if (item->LogicType == static_cast<int>(LogicType::And))
      result = *result && holds;
    else
      result = *result || holds;
  }
  return result.value_or(false);
}
