#include "restaurant/NpcRoleAiTable.h"

#include "engine/base/Singleton.h"
#include "restaurant/NpcAiBase.h"

NpcRoleAiTable& NpcRoleAiTable::Instance() { return engine::Singleton<NpcRoleAiTable>::Instance(); }

NpcAiBase* NpcRoleAiTable::Add(CharacterAiType type, engine::GameObject& go) const {
  if (type == CharacterAiType::Story) return nullptr;
  const auto it = makers_.find(type);
  return it == makers_.end() ? nullptr : &it->second(go);
}
