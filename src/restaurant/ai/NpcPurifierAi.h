#pragma once
// The purifier: born, then patrols its purifier walk points.
#include "restaurant/NpcAiBase.h"
class NpcPurifierAi : public NpcAiBase {
 public:
  void Init(const INpcItem* npcItem, int bornId, int restaurantId) override;
  void FindMovePath() override { FindServerMovePath(); }

  YELVO_NO_FIELDS(NpcPurifierAi, NpcAiBase)
};
