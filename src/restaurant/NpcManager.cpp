#include "restaurant/NpcManager.h"

#include <algorithm>

#include "characters/CharacterBase.h"
#include "core/StoryDataManager.h"
#include "engine/base/Random.h"
#include "restaurant/IFoodActionItem.h"
#include "restaurant/INpcActionItem.h"
#include "engine/base/Singleton.h"
#include "town/TownMapCtrl.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/SceneEventManager.h"
#include "core/CallTrace.h"

NpcManager& NpcManager::Instance() { return engine::Singleton<NpcManager>::Instance(); }

void NpcManager::InitNpc() {
  Orv::CallTrace::Record("NpcManager.InitNpc");
  SceneEventManager::Instance().InitEvent();
}

CharacterBase* NpcManager::GetIdleCharacter(int areaId) {
  Orv::CallTrace::Record("NpcManager.GetIdleCharacter(" + std::to_string(areaId) + ")");
  CharacterBase* guest = nextIdleGuest.Get();
  nextIdleGuest = {};
  return guest;
}

void NpcManager::AddCharacterToEvent(CharacterBase*, CookieSenceSubEvent* subEvent) {
  Orv::CallTrace::Record("NpcManager.AddCharacterToEvent(" + std::to_string(subEvent ? subEvent->SubEventId : 0) + ")");
}

void NpcManager::FinishEventByNpc(CookieSenceSubEvent* subEvent, std::function<void()> callback) {
  Orv::CallTrace::Record("NpcManager.FinishEventByNpc(" + std::to_string(subEvent ? subEvent->SubEventId : 0) + ")");
  if (callback) callback();
}

void NpcManager::ShowNpcToPoint(CookieSenceSubEvent* subEvent) {
  Orv::CallTrace::Record("NpcManager.ShowNpcToPoint(" + std::to_string(subEvent ? subEvent->SubEventId : 0) + ")");
}

void NpcManager::RemoveNpcToEventDic(int npcId) {
  Orv::CallTrace::Record("NpcManager.RemoveNpcToEventDic(" + std::to_string(npcId) + ")");
}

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

const INpcActionItem* NpcManager::GetNpcActionItemByType(int npcId, int actionType) {
  return StoryDataManager::GetInstance().GetINpcActionByNpcIdAndType(npcId, actionType);
}

std::string NpcManager::GetNpcAnimNameByType(int npcId, int actionType) {
  const INpcActionItem* row = GetNpcActionItemByType(npcId, actionType);
  return row ? row->ActionRes : std::string();
}

std::string NpcManager::GetFoodAnimNameByType(int foodId, int characterId, int actionType) {
  const IFoodActionItem* row = StoryDataManager::GetInstance().GetFoodActionByNpcIdAndType(foodId, characterId, actionType);
  return row ? row->ActionRes : std::string();
}

void NpcManager::SetCharacterEquip(const INpcActionItem* row, CharacterBase* character) {
  if (!row || !character) return;
  if (row->ItemID1 > 0) {
    character->AddCharacterEquip(row->ItemID1);
    if (!row->Item1Action.empty()) character->PlayEquipAction(row->Item1Action, {}, 10, 0, true, engine::WrapMode::Loop);
  }
  if (row->ItemID2 > 0) {
    character->AddCharacterEquip(row->ItemID2);
    if (!row->Item2Action.empty()) character->PlayEquipAction(row->Item2Action, {}, 10, 0, true, engine::WrapMode::Loop);
  }
}

void NpcManager::ClearCharacterEquip(CharacterBase* character) {
  if (character) character->DestroyCharacterEquip();
}
