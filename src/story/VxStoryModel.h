#pragma once
// The story model. It holds the per-story registry (the items of the story being built that later
// events and views look up, one list per exact class, each item once; the manager clears it before
// every story) with its queries, the interrupted-story record saved under "InterruptStoryVoKey"
// ({"keys":[story ids],"values":[{"InterruptStoryID","InterruptTaskID"}]}, not on the server), and the
// skip-point queries over a story's parsed root. Lives for the whole run in ObjectManager.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/BaseModel.h"
#include "engine/json/Json.h"
#include "engine/scene/MathTypes.h"
#include "engine/text/OrderedDict.h"
#include "story/engine/TimelineItem.h"
#include "story/engine/VxStoryVO.h"

class ITownTaskVO;
class VxPlaySlotAnimationEvent;

class VxStoryModel : public Orv::BaseModel {
 public:
  std::string InterruptStoryIdKey = "InterruptStoryVoKey";
  std::string StoryDataKey = "StoryDataKey";
  engine::OrderedDict<int32_t, VxStoryVO> InterrupStoryVo;
  std::map<std::type_index, std::vector<std::shared_ptr<TimelineItem>>> StoryDataMap;
  std::vector<ITownTaskVO*> TaskVoList;
  std::vector<int32_t> CharacterIDList;
  std::string BaseTrackGroup;
  std::string TrackGroup;
  std::string TrackItemGroup;

  // Reads the interrupted-story record (a broken text logs an error and leaves it empty).
  void InitModel() override;

  void AddStoryData(const std::shared_ptr<TimelineItem>& item);
  void ClearStoryDataBase();
  const std::map<std::type_index, std::vector<std::shared_ptr<TimelineItem>>>& GetStoryDataList() const {
    return StoryDataMap;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetAllStoryCmdDataByTpye() const {
    std::vector<std::shared_ptr<T>> out;
    auto it = StoryDataMap.find(typeid(T));
    if (it == StoryDataMap.end()) return out;
    for (const auto& item : it->second) out.push_back(std::static_pointer_cast<T>(item));
    return out;
  }
  std::vector<int32_t> GetUnloadCharacterList() const;
  engine::Vector3 GetCharacterInitLocation(int32_t chaId) const;
  // The last point of the character's first move; its start place when that point is at x = y = 0 (an
  // empty path counts as such).
  engine::Vector3 GetCharacterEndMovePint(int32_t chaId) const;
  std::string GetChaAiPath(int32_t chaId) const;
  std::vector<std::shared_ptr<VxPlaySlotAnimationEvent>> GetVxPlaySlotAnimationEventData(bool isSort) const;

  void AddInterruptStoryId(int32_t storyID, int32_t taskID);
  void RemoveInterruptStory();
  void SaveData();
  const engine::OrderedDict<int32_t, VxStoryVO>& GetInterruptStoryVo() const { return InterrupStoryVo; }
  // Builds the recorded stories without characters so their items register, and collects their tasks;
  // the record is emptied when every story and task was found.
  void CheckInterruptStoryData();

  // Sets the group and track classes the skip queries search; false (logged) when cmdType names no
  // skip-point class. An empty text changes nothing and answers true.
  bool mSetTrackGroup(const std::string& cmdType);
  // The "fireTime" of every item of class cmdType in the global item tracks of the director groups.
  std::vector<float> GetStoryCmdFiretime(const engine::json::Value& root, const std::string& cmdType);
  // The same items, each read as a T.
  template <class T>
  std::vector<T> GetStoryCmdByTtpe(const std::string& storyText, const std::string& cmdType) {
    std::vector<T> out;
    ForEachStoryCmdInText(storyText, cmdType, [&](const engine::json::Value& item) {
      T record{};
      engine::detail::RecordAdapter<T> access(record);
      engine::json::FromValueOverwrite(item, access, cmdType);
      out.push_back(std::move(record));
    });
    return out;
  }
  // The skip points of the story the manager is starting, ascending.
  std::vector<float> GetSkipTimeList();

 private:
  template <class T>
  std::shared_ptr<T> FirstOfCharacter(int32_t chaId) const {
    for (const auto& item : GetAllStoryCmdDataByTpye<T>())
      if (item->ChaId == chaId) return item;
    return nullptr;
  }
  void ForEachStoryCmd(const engine::json::Value& root, const std::string& cmdType,
                       const std::function<void(const engine::json::Value&)>& visit);
  // As ForEachStoryCmd over a story's text (a broken text logs an error and visits nothing); the JSON tree
  // stays in the .cpp, so this header needs only the forward declarations.
  void ForEachStoryCmdInText(const std::string& storyText, const std::string& cmdType,
                             const std::function<void(const engine::json::Value&)>& visit);
};
