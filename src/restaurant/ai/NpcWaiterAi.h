#pragma once
// The waiter: wanders its area at once (no birth), takes orders unless a receptionist serves its areas,
// and serves as the event waiter at scene sub-events.
#include "restaurant/NpcAiBase.h"
class NpcWaiterAi : public NpcAiBase {
 public:
  void Init(const INpcItem* npcItem, int bornId, int restaurantId) override;
  void FindMovePath() override { FindServerMovePath(); }
  void OnTouchUp() override;

  YELVO_NO_FIELDS(NpcWaiterAi, NpcAiBase)
};
