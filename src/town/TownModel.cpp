#include "town/TownModel.h"

#include "core/CallTrace.h"

void TownModel::InitModel() { Orv::CallTrace::Record("TownModel.InitModel"); }

void TownModel::CheckMapGuide() { Orv::CallTrace::Record("TownModel.CheckMapGuide"); }

void TownModel::OpenTownMapByTownID(int townId, const std::function<void()>& completion, int source) {
  Orv::CallTrace::Record("TownModel.OpenTownMapByTownID(" + std::to_string(townId) + "," + std::to_string(source) + ")");
  if (completion) completion();
}

void TownModel::IsCanOpenTownMapFunByCondition() { Orv::CallTrace::Record("TownModel.IsCanOpenTownMapFunByCondition"); }
