#include "town/TownMapCtrl.h"

#include <string>

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

int TownMapCtrl::curTownMapID = -1;

int TownMapCtrl::GetCurTownMapID() { return curTownMapID; }

void TownMapCtrl::AddOpenActivity(int type, bool open) {
  Orv::CallTrace::Record("TownMapCtrl.AddOpenActivity(" + std::to_string(type) + "," + (open ? "1" : "0") + ")");
}

MapPartName TownMapCtrl::GetMapNameByMapIDAreaID(int mapId, int areaId) {
  if (areaId < 0) return MapPartName::None;
  switch (mapId) {
    case 1: return MapPartName::R1_Part;
    case 2: return MapPartName::R2_Part;
    default: return MapPartName::None;
  }
}

TownMapCtrl& TownMapCtrl::Instance() { return engine::Singleton<TownMapCtrl>::Instance(); }

void TownMapCtrl::Update(float) {
  if (updates++ == 0) Orv::CallTrace::Record("TownMapCtrl.Update");
}
