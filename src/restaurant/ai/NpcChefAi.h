#pragma once
// The chef: serves the areas of its row's serverID; born, then wanders.
#include "restaurant/NpcAiBase.h"
class NpcChefAi : public NpcAiBase {
 public:
  void Init(const INpcItem* npcItem, int bornId, int restaurantId) override;
  void FindMovePath() override { FindServerMovePath(); }

  YELVO_NO_FIELDS(NpcChefAi, NpcAiBase)
};
