#pragma once
#include <cstdint>

#include "core/BaseModel.h"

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

  // The running event's timing (settable until the feature comes): its length in seconds, its start
  // (Unix seconds) and the time bought off it.
  int64_t EventTime_Duration = 0;
  int64_t eventStartTime = 0;
  int64_t eventTimeBuff = 0;
  // Seconds the running event has run: now minus its start plus its time buff.
  int64_t GetSceneEventPassTime() const;
};
