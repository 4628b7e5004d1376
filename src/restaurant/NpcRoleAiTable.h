#pragma once
// Which NPC AI component each restaurant role adds to its body (Waiter NpcWaiterAi, Guest NpcGuestAi,
// ...). The roles register their makers with the restaurant's registration; until they come the table is
// empty and a figure asked for a role gets no AI.
#include <functional>
#include <map>

#include "characters/CharacterActionVo.h"

namespace engine {
class GameObject;
}
class NpcAiBase;

class NpcRoleAiTable {
 public:
  using Maker = std::function<NpcAiBase&(engine::GameObject&)>;
  static NpcRoleAiTable& Instance();
  void Register(CharacterAiType type, Maker maker) { makers_[type] = std::move(maker); }
  // The role's AI added to the object, or null for Story and roles without a maker.
  NpcAiBase* Add(CharacterAiType type, engine::GameObject& go) const;

 private:
  std::map<CharacterAiType, Maker> makers_;
};
