#include "sceneevents/SceneEventModel.h"

#include "core/CallTrace.h"

void SceneEventModel::InitModel() { Orv::CallTrace::Record("SceneEventModel.InitModel"); }
