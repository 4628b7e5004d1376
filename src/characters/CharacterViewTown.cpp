#include <string>
#include <variant>

#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterItem.h"
#include "core/StoryDataManager.h"
#include "town/TownSlotHandle.h"

namespace {
constexpr int kDoorSlot = 1001;
const std::string kDoorName = "门";
}  // namespace

CharacterBase* CharacterViewLogic::GetNpcCharacterById(int32_t id) const {
  auto it = npcCharacters_.find(id);
  return it == npcCharacters_.end() ? nullptr : it->second.Get();
}

void CharacterViewLogic::AddNpcCharacter(int32_t id, CharacterBase* npc) { npcCharacters_[id] = npc; }

int32_t CharacterViewLogic::DoorCharacterFor(int32_t chaId) {
  StoryDataManager& tables = StoryDataManager::Instance();
  const ICharacterItem* row = tables.GetCharacterById(chaId);
  if (!row || row->chaName.rfind(kDoorName, 0) != 0) return chaId;
  const HandleArg answer = TownSlotHandle::ExecuteHandleRetT(kDoorSlot, HandleKind::Int, {0, 0});
  const int* skin = std::get_if<int>(&answer);
  const ICharacterItem* door = tables.GetCharacter(kDoorName + std::to_string(skin ? *skin : 0));
  return door ? door->id : chaId;
}
