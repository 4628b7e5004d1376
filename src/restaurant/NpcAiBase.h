#pragma once
// The AI component of a restaurant NPC body. For now it only names its role; the state machine and the
// roles derived from it come with the restaurant's NPCs.
#include "characters/CharacterActionVo.h"
#include "engine/scene/Component.h"

class NpcAiBase : public engine::Component {
 public:
  CharacterAiType ChaAiType = CharacterAiType::Story;
  // What the role starts from: the NPC's row id, the way point it stands on and its restaurant area.
  int32_t npcId = 0;
  int32_t curPointId = 0;
  int32_t rangeId = 0;

  virtual void Init(int32_t _npcId, int32_t pointId, int32_t _rangeId) {
    npcId = _npcId;
    curPointId = pointId;
    rangeId = _rangeId;
  }

  YELVO_NO_FIELDS(NpcAiBase, engine::Component)
};
