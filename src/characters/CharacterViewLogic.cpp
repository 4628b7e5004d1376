#include "characters/CharacterViewLogic.h"

#include "core/CallTrace.h"
#include "engine/text/NumberFormat.h"

namespace {
int32_t Canonical(int32_t id) { return id == 2 ? 89 : id; }
}  // namespace

CharacterBase* CharacterViewLogic::GetCharacterById(int32_t id, const std::string&, CharacterUseType) {
  auto it = characters.find(Canonical(id));
  return it == characters.end() ? nullptr : it->second.get();
}

CharacterBase* CharacterViewLogic::CreateCharacter(int32_t id, const engine::Vector3& position, float angle,
                                                   const std::string&, CharacterUseType) {
  id = Canonical(id);
  Orv::CallTrace::Record("CharacterViewLogic.CreateCharacter(" + std::to_string(id) + ")");
  if (refuse.count(id)) return nullptr;
  auto& slot = characters[id];
  if (!slot) slot = std::make_unique<CharacterBase>(id);
  slot->position = position;
  slot->angle = angle;
  slot->shown = true;
  return slot.get();
}

void CharacterViewLogic::HideAllCharacter() {
  for (auto& [id, c] : characters) c->shown = false;
  Orv::CallTrace::Record("CharacterViewLogic.HideAllCharacter");
}

void CharacterViewLogic::ShowAllCharacter() {
  for (auto& [id, c] : characters) c->shown = true;
  Orv::CallTrace::Record("CharacterViewLogic.ShowAllCharacter");
}

void CharacterViewLogic::SetCharacterOpa(float opacity) {
  for (auto& [id, c] : characters) c->opacity = opacity;
  Orv::CallTrace::Record("CharacterViewLogic.SetCharacterOpa(" + engine::NumberFormat::ToString(opacity) + ")");
}
