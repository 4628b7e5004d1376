#include "sceneevents/SceneEventModel.h"

#include "core/CallTrace.h"

void SceneEventModel::InitModel() { Orv::CallTrace::Record("SceneEventModel.InitModel"); }

std::vector<int> SceneEventModel::GetSceneEventList(int aiAreaId) const {
  auto it = sceneEventLists.find(aiAreaId);
  return it == sceneEventLists.end() ? std::vector<int>{} : it->second;
}
