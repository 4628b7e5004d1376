#pragma once
// The receptionist: born, wanders and takes the orders of its area.
#include "restaurant/NpcAiBase.h"
class NpcReceptionistAi : public NpcAiBase {
 public:
  void Init(const INpcItem* npcItem, int bornId, int restaurantId) override;
  void FindMovePath() override { FindServerMovePath(); }

  YELVO_NO_FIELDS(NpcReceptionistAi, NpcAiBase)
};
