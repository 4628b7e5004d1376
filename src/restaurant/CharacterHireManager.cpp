#include "restaurant/CharacterHireManager.h"

#include <string>

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

CharacterHireManager& CharacterHireManager::Instance() { return engine::Singleton<CharacterHireManager>::Instance(); }

void CharacterHireManager::UpdateNpc(int source) {
  Orv::CallTrace::Record("CharacterHireManager.UpdateNpc(" + std::to_string(source) + ")");
}

void CharacterHireManager::OpenCharacterHireView() { Orv::CallTrace::Record("CharacterHireManager.OpenCharacterHireView"); }

void CharacterHireManager::PlayDressUpEntryGuide(bool flag) {
  Orv::CallTrace::Record(std::string("CharacterHireManager.PlayDressUpEntryGuide(") + (flag ? "True" : "False") + ")");
}

void CharacterHireManager::UnlockNpcAndSlot_ByCharacter() { Orv::CallTrace::Record("CharacterHireManager.UnlockNpcAndSlot_ByCharacter"); }

void CharacterHireManager::UpdateNpcEmployCreate(int source) {
  Orv::CallTrace::Record("CharacterHireManager.UpdateNpcEmployCreate(" + std::to_string(source) + ")");
}
