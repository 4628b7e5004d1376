#pragma once
// The staff hiring flow over the town, one per game: gives unlocked staff slots their default NPC,
// creates the staff NPCs of unlocked slots in their restaurants, shows a hire bubble over every staff slot
// while the hire view is open, nudges close bubbles' characters apart, starts the dress-up entry tutorial
// on the island heroine and reports the hire view's openings ("g_NPCEmployee").
//
// Created on first use; from then on it listens to NPC_EMPLOY_VIEW_EVENT, which refreshes the bubbles
// only while the hire view is open (bubbleList is emptied when the bubbles go back to the bubble layer, so
// a late refresh never stops staff it no longer shows). Its delayed steps (camera focus, tutorial start)
// are one-shot TimeManager timers owned by the manager. The passes that other subsystems call note their
// call in Orv::CallTrace ("CharacterHireManager.UpdateNpc(<source>)" and the like), so that those callers'
// step orders can be read. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

class BubbleHireItemLogic;
class CharacterHireViewData;
class INPCEmploySlotVO;
namespace engine {
class EventData;
}

class CharacterHireManager {
 public:
  static CharacterHireManager& Instance();
  CharacterHireManager();
  ~CharacterHireManager();

  static constexpr int kHeroineId = 89;
  static constexpr float kProximity = 1.5f;
  static constexpr float kNudge = 0.3f;

  std::vector<engine::Handle<BubbleHireItemLogic>> bubbleList;
  int GuideChaId = -1;
  int firstNpcID = 0;
  int unloackNum = 0;
  int ShowClothingChaId = -1;

  // source: 0 when the home screen opens, 1 after the downloadable assets finished.
  void UpdateNpc(int source);
  void UnlockNpcAndSlot_ByCharacter();
  void GetNPCEmploySlotVoByCharacterID(const INPCEmploySlotVO& slot);
  void UpdateNpcEmployCreate(int source);
  bool IsTriggerGuide(bool isGuide);
  void PlayDressUpEntryGuide(bool isGuide);
  void OpenCharacterHireView(std::shared_ptr<CharacterHireViewData> data = nullptr);
  void CreateHireBubble();
  void ResetHireBubble();
  void HideAllHireBubble(bool isAni);
  void CheckForProximity();
  void SetShowClothingChaId(int chaId);
  // action and openType are kept for the callers' sake; only way reaches the event.
  void Event_Open_Close(int action, int openType, int way);
  void Init() { CreateHireBubble(); }
  void ShowAllHireBubble() { CreateHireBubble(); }

  // The payload text of "g_NPCEmployee" for an opening of the hire view by `way`.
  static std::string OpenEventJson(int way);

 private:
  void OnEmployViewEvent(int tag, const engine::EventData& data);
};
