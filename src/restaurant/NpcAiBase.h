#pragma once
// The AI component of a restaurant NPC body. For now it only names its role; the state machine and the
// roles derived from it come with the restaurant's NPCs.
#include "characters/CharacterActionVo.h"
#include "core/CallTrace.h"
#include "engine/scene/Component.h"

class NpcAiBase : public engine::Component {
 public:
  CharacterAiType ChaAiType = CharacterAiType::Story;

  // The award and resident bubbles over the NPC, hidden and shown with the NPC groups; they come with
  // the NPC states, for now noted ("NpcAiBase.HideAwardBubble", …).
  void HideAwardBubble() { Orv::CallTrace::Record("NpcAiBase.HideAwardBubble"); }
  void SetAwardBubble() { Orv::CallTrace::Record("NpcAiBase.SetAwardBubble"); }
  void SetResidentBubble() { Orv::CallTrace::Record("NpcAiBase.SetResidentBubble"); }

  YELVO_NO_FIELDS(NpcAiBase, engine::Component)
};
