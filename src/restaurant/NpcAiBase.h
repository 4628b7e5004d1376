#pragma once
// The AI component of a restaurant NPC body. For now it only names its role; the state machine and the
// roles derived from it come with the restaurant's NPCs.
#include "characters/CharacterActionVo.h"
#include "engine/scene/Component.h"

class NpcAiBase : public engine::Component {
 public:
  CharacterAiType ChaAiType = CharacterAiType::Story;

  YELVO_NO_FIELDS(NpcAiBase, engine::Component)
};
