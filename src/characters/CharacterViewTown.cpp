#include "characters/CharacterViewLogic.h"

CharacterBase* CharacterViewLogic::GetNpcCharacterById(int32_t id) const {
  auto it = npcCharacters_.find(id);
  return it == npcCharacters_.end() ? nullptr : it->second.Get();
}

void CharacterViewLogic::AddNpcCharacter(int32_t id, CharacterBase* npc) { npcCharacters_[id] = npc; }
