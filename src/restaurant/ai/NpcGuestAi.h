#pragma once
// A restaurant guest: wanders the map until hungry, takes a seat in its area, orders from a waiter or
// receptionist, eats and walks back to its born point, where its body goes and the NPC returns to its
// pool. Its wandering paths avoid points that are not walk points; at greeting points it raises the lobby
// manager's welcome and farewell events.
#include "restaurant/NpcAiBase.h"

class NpcGuestAi : public NpcAiBase {
 public:
  void Init(const INpcItem* npcItem, int bornId, int restaurantId) override;
  void FindMovePath() override;
  void MoveEnd() override;
  void OnTouchUp() override;
  void OnBeforeDestroy() override;
  // 9 (WalkPoint) while wandering, walking to a meal, leaving or walking to a scene event; else -1.
  int GetIncludeType() const;

  YELVO_NO_FIELDS(NpcGuestAi, NpcAiBase)
};
