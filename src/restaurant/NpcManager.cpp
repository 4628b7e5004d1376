#include "restaurant/NpcManager.h"

#include <algorithm>

#include "engine/base/Singleton.h"
#include "town/TownMapCtrl.h"

NpcManager& NpcManager::Instance() { return engine::Singleton<NpcManager>::Instance(); }

bool NpcManager::IsCurrentMapArea(int restId) {
  const auto areas = TownMapCtrl::GetAiAreaIDArrayByMapID(TownMapCtrl::curTownMapID);
  return areas && std::find(areas->begin(), areas->end(), restId) != areas->end();
}
