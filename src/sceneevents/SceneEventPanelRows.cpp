// The scene events the task panel lists, in their least form.
#include "core/CallTrace.h"
#include "sceneevents/SceneEventModel.h"

int SceneEventModel::ExitShopEventRestaurantID_NEW() {
  Orv::CallTrace::Record("SceneEventModel.ExitShopEventRestaurantID_NEW");
  return -1;
}

std::vector<ISceneEventVO> SceneEventModel::GetSceneEventListNew(int area) {
  Orv::CallTrace::Record("SceneEventModel.GetSceneEventListNew(" + std::to_string(area) + ")");
  return {};
}
