#include "sceneevents/SceneEventModel.h"

#include "core/CallTrace.h"
#include "core/TimeManager.h"

void SceneEventModel::InitModel() { Orv::CallTrace::Record("SceneEventModel.InitModel"); }

std::vector<int> SceneEventModel::GetSceneEventList(int aiAreaId) const {
  auto it = sceneEventLists.find(aiAreaId);
  return it == sceneEventLists.end() ? std::vector<int>{} : it->second;
}

int64_t SceneEventModel::GetSceneEventPassTime() const {
  return Orv::TimeManager::GetTimeStamp(true) - eventStartTime + eventTimeBuff;
}
