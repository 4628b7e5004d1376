#include "restaurant/NpcManager.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "town/TownMapCtrl.h"

NpcManager& NpcManager::Instance() { return engine::Singleton<NpcManager>::Instance(); }

bool NpcManager::IsCurrentMapArea(int restId) {
  const auto areas = TownMapCtrl::GetAiAreaIDArrayByMapID(TownMapCtrl::curTownMapID);
  return areas && std::find(areas->begin(), areas->end(), restId) != areas->end();
}

int32_t NpcManager::GetRandomSeed() { return engine::Random::CryptoSeed(); }

int32_t NpcManager::RandomIndex(int32_t max) {
  const int32_t v = engine::Random::Range(1, max * 100);
  for (int32_t i = 0; i < max; ++i)
    if (100 * i <= v && v < 100 * (i + 1)) return i;
  return 0;
}

int32_t NpcManager::RandomIntervalScale(int32_t start, int32_t end) {
  return engine::Random::Range(start, end);
}
