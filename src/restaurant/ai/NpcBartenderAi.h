#pragma once
// The bartender: born, then stays at its bar point playing one of its actions every 10 seconds.
#include "restaurant/NpcAiBase.h"
class NpcBartenderAi : public NpcAiBase {
 public:
  void Init(const INpcItem* npcItem, int bornId, int restaurantId) override;
  void FindMovePath() override { FindServerMovePath(); }

  YELVO_NO_FIELDS(NpcBartenderAi, NpcAiBase)
};
