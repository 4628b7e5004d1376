#pragma once
// The dancer: born, then wanders its area.
#include "restaurant/NpcAiBase.h"
class NpcDancerAi : public NpcAiBase {
 public:
  void Init(const INpcItem* npcItem, int bornId, int restaurantId) override;
  void FindMovePath() override { FindServerMovePath(); }

  YELVO_NO_FIELDS(NpcDancerAi, NpcAiBase)
};
