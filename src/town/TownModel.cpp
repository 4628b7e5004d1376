#include "town/TownModel.h"

#include <string>

#include "core/CallTrace.h"

void TownModel::InitModel() { Orv::CallTrace::Record("TownModel.InitModel"); }

void TownModel::CheckMapGuide() { Orv::CallTrace::Record("TownModel.CheckMapGuide"); }

void TownModel::OpenTownMapByTownID(int townId, const engine::Action& done, int source) {
  Orv::CallTrace::Record("TownModel.OpenTownMapByTownID(" + std::to_string(townId) + "," + std::to_string(source) + ")");
  done();
}
