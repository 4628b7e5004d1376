#include "sceneevents/NPCStoryModel.h"

#include "core/CallTrace.h"

void NPCStoryModel::InitModel() { Orv::CallTrace::Record("NPCStoryModel.InitModel"); }
