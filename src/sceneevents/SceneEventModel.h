#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "core/BaseModel.h"
#include "sceneevents/ISceneEventVO.h"

// The model of the timed events of the restaurant areas. For now it holds nothing yet and notes its start-up
// in Orv::CallTrace ("SceneEventModel.InitModel"); it grows with its feature.
class SceneEventModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // The running event; CurSceneEventRestID above 0 while one runs (settable until the feature comes).
  struct UserSceneEventVO {
    int CurSceneEventRestID = 0;
  };
  UserSceneEventVO userSceneEventVO;

  // The task panel's event rows. Until the events come: no area (-1) and no rows; each call is noted
  // ("SceneEventModel.ExitShopEventRestaurantID_NEW", "SceneEventModel.GetSceneEventListNew(<area>)").
  int ExitShopEventRestaurantID_NEW();
  std::vector<ISceneEventVO> GetSceneEventListNew(int area);
  // Where the event view was opened from (3: the task panel).
  int sceneEventViewFrom = 0;
  // The events waiting in a restaurant area (by AI area id); empty until the feature fills them.
  std::vector<int> GetSceneEventList(int aiAreaId) const;
  std::map<int, std::vector<int>> sceneEventLists;
  // The running event's timing (settable until the feature comes): its length in seconds, its start
  // (Unix seconds) and the time bought off it.
  int64_t EventTime_Duration = 0;
  int64_t eventStartTime = 0;
  int64_t eventTimeBuff = 0;
  // Seconds the running event has run: now minus its start plus its time buff.
  int64_t GetSceneEventPassTime() const;
};
