#pragma once
// The lobby manager: born, wanders, and greets arriving and leaving guests on the guests' events while
// it stands in Idle (after its birth it wanders in IdleAbout, where it does not greet).
#include "restaurant/NpcAiBase.h"
#include "engine/scene/EventData.h"
class NpcLobbyManagerAi : public NpcAiBase {
 public:
  void Init(const INpcItem* npcItem, int bornId, int restaurantId) override;
  void FindMovePath() override { FindServerMovePath(); }
  void AddEventListener() override;
  void RemoveEventListener() override;
  void OnWelcome(int type, const engine::EventData& obj);
  void OnFarewell(int type, const engine::EventData& obj);

  YELVO_NO_FIELDS(NpcLobbyManagerAi, NpcAiBase)
};
