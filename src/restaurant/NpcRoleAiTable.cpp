#include "restaurant/NpcRoleAiTable.h"

#include "restaurant/NpcAiBase.h"

// A registry filled by RegisterRestaurant() once per program, as the component registry is: it outlives
// the singletons' reset between test cases.
NpcRoleAiTable& NpcRoleAiTable::Instance() {
  static NpcRoleAiTable table;
  return table;
}

NpcAiBase* NpcRoleAiTable::Add(CharacterAiType type, engine::GameObject& go) const {
  if (type == CharacterAiType::Story) return nullptr;
  const auto it = makers_.find(type);
  return it == makers_.end() ? nullptr : &it->second(go);
}
