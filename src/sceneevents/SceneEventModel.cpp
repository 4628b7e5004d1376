#include "sceneevents/SceneEventModel.h"

#include "core/CallTrace.h"
#include "core/TimeManager.h"

void SceneEventModel::InitModel() { Orv::CallTrace::Record("SceneEventModel.InitModel"); }

int64_t SceneEventModel::GetSceneEventPassTime() const {
  return Orv::TimeManager::GetTimeStamp(true) - eventStartTime + eventTimeBuff;
}
