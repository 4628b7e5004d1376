/*
 * Files the items of a story being built by class, answers per-character questions from those
 * lists, keeps a saved record of interrupted stories and searches a story's JSON for skip points.
 * Items come in through AddStoryData and the queries read the same StoryDataMap, so the answers
 * depend on what has been registered since the last clear. Changes to the interrupted record are
 * written back through SaveData. The skip queries work on the JSON tree alone and don't need the
 * registry.
 */
#include "story/VxStoryModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "boot/res/ResLoader.h"
#include "core/CallTrace.h"
#include "core/IStoryItem.h"
#include "core/StaticDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "story/VxStoryEngine.h"
#include "story/VxStoryManager.h"
#include "story/events/VxLegecyMoveAction.h"
#include "story/events/VxPlaySlotAnimationEvent.h"
#include "story/events/VxSetChaAIEvent.h"
#include "story/events/VxSetTransformEvent.h"
#include "story/events/VxUnloadCharacterEvent.h"
#include "tasks/taskline/ITownTaskVO.h"

namespace {
// Serves both as the list GetSkipTimeList walks and as the check in mSetTrackGroup, so a class not
// named here is refused by the JSON search.
constexpr const char* kSkipClasses[] = {"VxBuildActionEvent", "VxEndStoryEvent", "VxSetCharacterNameEvent",
                                        "VxStoryCurtainEvent", "VxPlayBuildActionEvent"};
}  // namespace

void VxStoryModel::InitModel() {
  Orv::CallTrace::Record("VxStoryModel.InitModel");
  InterrupStoryVo.clear();
  StoryDataMap.clear();
  TaskVoList.clear();
  CharacterIDList.clear();
  const std::optional<std::string> text = GetItem(InterruptStoryIdKey);
  // With no saved text, or one DicFromJson can't read, the record stays empty as cleared above.
  if (text && !text->empty()) {
    if (auto record = DicFromJson<int32_t, VxStoryVO>(*text)) InterrupStoryVo = std::move(*record);
  }
}

void VxStoryModel::AddStoryData(const std::shared_ptr<TimelineItem>& item) {
  if (!item) return;
  const TimelineItem& kind = *item;  // typeid of a plain reference: no side effect for the compiler to doubt
  // The key is the item's dynamic class, so a derived item is not listed under its base. The
  // static cast in GetAllStoryCmdDataByTpye relies on this.
  auto& list = StoryDataMap[std::type_index(typeid(kind))];
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Leaves the interrupted record and TaskVoList alone; only data of the story being built goes.
void VxStoryModel::ClearStoryDataBase() {
  StoryDataMap.clear();
  CharacterIDList.clear();
}

std::vector<int32_t> VxStoryModel::GetUnloadCharacterList() const {
  std::vector<int32_t> ids;
  for (const auto& item : GetAllStoryCmdDataByTpye<VxUnloadCharacterEvent>()) {
    // Several unload events for one character give one id, in order of first registration.
    if (std::find(ids.begin(), ids.end(), item->ChaId) == ids.end()) ids.push_back(item->ChaId);
  }
  return ids;
}

engine::Vector3 VxStoryModel::GetCharacterInitLocation(int32_t chaId) const {
  auto place = FirstOfCharacter<VxSetTransformEvent>(chaId);
  // The first registered placement counts, not the earliest by time. If its fireTime is negative
  // the answer is the origin, even when a later placement exists.
  if (place && place->fireTime >= 0) return place->TargetTransform;
  return {0, 0, 0};
}

engine::Vector3 VxStoryModel::GetCharacterEndMovePint(int32_t chaId) const {
  engine::Vector3 end{0, 0, 0};
  auto move = FirstOfCharacter<VxLegecyMoveAction>(chaId);
  if (move && move->fireTime >= 0 && !move->path.empty()) end = move->path.back();
  // Only x and y are tested: a last point of (0, 0, 5) also falls back to the start place, while
  // (0, 2, 0) is returned as it is.
  if (end.x == 0 && end.y == 0) return GetCharacterInitLocation(chaId);
  return end;
}

std::string VxStoryModel::GetChaAiPath(int32_t chaId) const {
  auto ai = FirstOfCharacter<VxSetChaAIEvent>(chaId);
  return ai ? ai->AIId : "";
}

std::vector<std::shared_ptr<VxPlaySlotAnimationEvent>> VxStoryModel::GetVxPlaySlotAnimationEventData(bool isSort) const {
  auto list = GetAllStoryCmdDataByTpye<VxPlaySlotAnimationEvent>();
  if (isSort && !list.empty()) {
    // Sorts the returned copy, so the registry keeps its order; events with equal fireTime stay in
    // registration order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->fireTime < b->fireTime; });
  }
  return list;
}

void VxStoryModel::AddInterruptStoryId(int32_t storyID, int32_t taskID) {
  // -1 stands for no story. The first entry of a story wins: adding (5, 10) and then (5, 20) keeps
  // task 10 and saves once.
  if (storyID == -1 || InterrupStoryVo.contains(storyID)) return;
  VxStoryVO vo;
  vo.InterruptStoryID = storyID;
  vo.InterruptTaskID = taskID;
  InterrupStoryVo.insert_or_assign(storyID, vo);
  SaveData();
}

void VxStoryModel::RemoveInterruptStory() {
  InterrupStoryVo.clear();
  SaveData();
}

void VxStoryModel::SaveData() { SaveItem(InterruptStoryIdKey, DicToJson(InterrupStoryVo)); }

void VxStoryModel::CheckInterruptStoryData() {
  TaskVoList.clear();
  CharacterIDList.clear();
  StoryDataMap.clear();
  bool allFound = true;
  StaticDataManager& tables = StaticDataManager::Instance();
  VxStoryManager& manager = VxStoryManager::Instance();
  VxStoryEngine* engine = manager.StoryEngine.Get();
  for (const auto& [storyId, vo] : InterrupStoryVo) {
    engine::Debug::Log("<Color=#ff88ff>检测上次剧情有中断:剧情ID->" + std::to_string(vo.InterruptStoryID) + "-任务ID->" +
                       std::to_string(vo.InterruptTaskID) + "</color>");
    if (vo.InterruptStoryID >= 0) {
      if (IStoryItem* row = tables.storyMap.GetItem(vo.InterruptStoryID)) {
        ResLoader& loader = *manager._resLoader;
        if (const auto* text = loader.LoadSync<engine::TextAsset>(row->filePath)) {
          engine::json::Value root;
          // InitData is what fills StoryDataMap again, which is why the map is cleared once before
          // the loop and not per story. Without an engine the file is loaded and released but
          // nothing is built.
          if (engine && engine::json::TryParse(text->text(), root, row->filePath))
            engine->InitData(root, false, row->filePath);
          loader.ReleaseRes(row->filePath);
        }
      } else {
        engine::Debug::LogError("检测有上一次中断的剧情id-" + std::to_string(vo.InterruptStoryID) + "-但是没有获取相应配表数据!");
        // Only a missing table row, here or for the task below, keeps the record for another
        // check; a file that doesn't load or parse leaves allFound as it is.
        allFound = false;
      }
    }
    if (vo.InterruptTaskID >= 1) {
      if (ITownTaskVO* task = tables.TaskMap.GetItem(vo.InterruptTaskID)) {
        TaskVoList.push_back(task);
      } else {
        engine::Debug::LogError("检测有上一次中断的任务id-" + std::to_string(vo.InterruptTaskID) + "-但是没有获取相应任务数据!");
        allFound = false;
      }
    }
    (void)storyId;
  }
  // Must wait until the loop is over, because it clears the dictionary being iterated.
  if (allFound) RemoveInterruptStory();
}

bool VxStoryModel::mSetTrackGroup(const std::string& cmdType) {
  if (cmdType.empty()) return true;
  if (std::find(std::begin(kSkipClasses), std::end(kSkipClasses), cmdType) == std::end(kSkipClasses)) {
    engine::Debug::LogError("VxStoryModel: \"" + cmdType + "\" is no skip-point class");
    return false;
  }
  BaseTrackGroup = "VxDirectorGroup";
  TrackGroup = "VxGlobalItemTrack";
  return true;
}

void VxStoryModel::ForEachStoryCmd(const engine::json::Value& root, const std::string& cmdType,
                                   const std::function<void(const engine::json::Value&)>& visit) {
  // mSetTrackGroup has to run first: it sets the BaseTrackGroup and TrackGroup that the loops
  // below compare with.
  if (!mSetTrackGroup(cmdType) || !root.is_object()) return;
  // The tree nests group, track and item, each level in an array named "list"; a level without one
  // is skipped. The pointer refers into root and is valid only as long as root is.
  auto arrayOf = [](const engine::json::Value& v) -> const engine::json::Value* {
    auto it = v.find("list");
    return it != v.end() && it->is_array() ? &*it : nullptr;
  };
  const engine::json::Value* groups = arrayOf(root);
  if (!groups) return;
  for (const auto& group : *groups) {
    if (!group.is_object() || engine::json::GetString(group, "Type") != BaseTrackGroup) continue;
    const engine::json::Value* tracks = arrayOf(group);
    if (!tracks) continue;
    for (const auto& track : *tracks) {
      if (!track.is_object() || engine::json::GetString(track, "Type") != TrackGroup) continue;
      const engine::json::Value* items = arrayOf(track);
      if (!items) continue;
      for (const auto& item : *items) {
        if (item.is_object() && engine::json::GetString(item, "Type") == cmdType) visit(item);
      }
    }
  }
}

void VxStoryModel::ForEachStoryCmdInText(const std::string& storyText, const std::string& cmdType,
                                         const std::function<void(const engine::json::Value&)>& visit) {
  engine::json::Value root;
  if (engine::json::TryParse(storyText, root, "story")) ForEachStoryCmd(root, cmdType, visit);
}

std::vector<float> VxStoryModel::GetStoryCmdFiretime(const engine::json::Value& root, const std::string& cmdType) {
  std::vector<float> times;
  ForEachStoryCmd(root, cmdType, [&](const engine::json::Value& item) {
    // An item without a readable time still adds 0, so the result has one entry per item. A number
    // 2.5 and the text "2.5" both give 2.5.
    float t = 0;
    auto it = item.find("fireTime");
    if (it != item.end()) {
      if (it->is_number()) t = it->get<float>();
      else if (it->is_string() && !engine::Strings::TryParse(it->get<std::string>(), t)) t = 0;
    }
    times.push_back(t);
  });
  return times;
}

std::vector<float> VxStoryModel::GetSkipTimeList() {
  std::vector<float> times;
  const auto& root = VxStoryManager::Instance().StoryJsonObj;
  if (!root) return times;
  for (const char* cmd : kSkipClasses) {
    auto found = GetStoryCmdFiretime(*root, cmd);
    times.insert(times.end(), found.begin(), found.end());
  }
  // Times arrive grouped by class: 12 and 3.5 from one and 7 from another become 3.5, 7, 12. Equal
  // times are all kept.
  std::stable_sort(times.begin(), times.end());
  return times;
}
