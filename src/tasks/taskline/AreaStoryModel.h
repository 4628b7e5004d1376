#pragma once
// The area stories the task line has unlocked and whether each was watched: saved under "AREA_STROY_KEY"
// with the last collecting task under "LastCollectStoryTaskID", copied to the server's prefs entry
// "areaStory", and repaired from the completed tasks. Started among the core models, before the task
// model. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "core/BaseVO.h"
#include "engine/text/OrderedDict.h"

enum class StoryState : int32_t { NotOpen = 0, New = 1, Checked = 2 };

class AreaStoryVo : public Orv::BaseVO {
 public:
  StoryState state = StoryState::NotOpen;
  void InitVo(StoryState s) { state = s; }
  YELVO_FIELDS(AreaStoryVo, Orv::BaseVO, state)
};

class AreaStoryServerVo : public Orv::BaseVO {
 public:
  int32_t id = 0;
  std::vector<int32_t> list;
  AreaStoryServerVo() = default;
  AreaStoryServerVo(int32_t i, std::vector<int32_t> l) : id(i), list(std::move(l)) {}
  void InitVo() {}
  YELVO_FIELDS(AreaStoryServerVo, Orv::BaseVO, id, list)
};

class AreaStoryModel : public Orv::BaseModel {
 public:
  const std::string AreaStoryKey = "AREA_STROY_KEY";
  const std::string LastCollectStoryTaskIDKey = "LastCollectStoryTaskID";
  static constexpr const char* kServerKey = "areaStory";

  std::optional<engine::OrderedDict<int32_t, AreaStoryVo>> AreaStoryDic;  // story id -> record
  int32_t LastCollectStoryTaskID = -1;

  void InitModel() override;
  AreaStoryVo* GetStory(int32_t storyId);
  void SetStoryState(int32_t storyId, StoryState state);
  // A story already unlocked is logged and keeps its state.
  void AddStory(int32_t storyId, int32_t taskId, StoryState state);
  void SaveAreaStoryMap();
  void SaveAreaStoryDataToServer();
  // Takes over the server copy (adding what is missing, never overwriting), then repairs and saves.
  void SetServerDataToLocal();
  // Restores as watched the stories that the completed tasks should already have unlocked.
  void CheckData();
  void ClearAllData();
  void AddAreaBeforeStory(int32_t area);
  bool IsAreaStoryOpen() const;
  // [done, needed] towards the next story, or none when no further story is to be unlocked.
  std::optional<std::vector<int32_t>> GetUnlockStoryProgress() const;
  // The TaskID of the first "Task" row at that position or after it with an area story; -1 for none.
  int32_t GetNextNeedCollectStoryTaskID(size_t rowPosition) const;

 private:
  bool checking_ = false;
};
