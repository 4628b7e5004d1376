#include "player/GameDataModel.h"

#include "core/CallTrace.h"

void GameDataModel::InitModel() { Orv::CallTrace::Record("GameDataModel.InitModel"); }
