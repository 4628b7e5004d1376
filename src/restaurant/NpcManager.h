#pragma once
#include "core/CallTrace.h"
// The restaurant's staff at work, one per game. Least form: the offline income computed at start
// (settable until the restaurant comes); the home pop-up queue offers it when above 0.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Object.h"

class CharacterBase;
class CookieSenceSubEvent;
class INpcActionItem;

class NpcManager {
 public:
  static NpcManager& Instance();
  int64_t OffineProsperity = 0;
  // One-shot: the next clickable guest emoji bubble shows the tutorial arrow while the guest-order guide
  // is unfinished, and clears it.
  bool IsShowArrow = true;
  // The rebuild from a server save tears the staff down and sets it up again; noted in Orv::CallTrace
  // until the restaurant comes.
  void RemoveEvent() { Orv::CallTrace::Record("NpcManager.RemoveEvent"); }
  // Rebuilds the town's restaurant NPCs (noted until the restaurant comes), then the town's scene-event
  // bubbles.
  void InitNpc();

  // What the scene events ask of the restaurant. Until it comes: no idle guest unless a test scripts
  // one (nextIdleGuest, handed out once), the event waiter serves at once, and the rest is noted
  // ("NpcManager.<call>").
  engine::Handle<CharacterBase> nextIdleGuest;
  CharacterBase* GetIdleCharacter(int areaId);
  void AddCharacterToEvent(CharacterBase* guest, CookieSenceSubEvent* subEvent);
  void FinishEventByNpc(CookieSenceSubEvent* subEvent, std::function<void()> callback);
  void ShowNpcToPoint(CookieSenceSubEvent* subEvent);
  void RemoveNpcToEventDic(int npcId);
  void ResetEventCharacter() { Orv::CallTrace::Record("NpcManager.ResetEventCharacter"); }
  void HideEventCharacterBubble() { Orv::CallTrace::Record("NpcManager.HideEventCharacterBubble"); }
  void ResetServerNpc(bool flag) { Orv::CallTrace::Record(std::string("NpcManager.ResetServerNpc(") + (flag ? "True" : "False") + ")"); }
  void ClearOccupyPoint() { Orv::CallTrace::Record("NpcManager.ClearOccupyPoint"); }

  // NPC bodies are shown; their bubbles are not shown while it is false.
  bool m_IsShowNpc = true;
  bool IsShowNpc() const { return m_IsShowNpc; }

  // The first "NpcActionList" row of the NPC and action type; null when none.
  static const INpcActionItem* GetNpcActionItemByType(int npcId, int actionType);
  // Its clip name; empty when none.
  static std::string GetNpcAnimNameByType(int npcId, int actionType);
  // The clip of the first "FoodActionList" row of the food, the body's character id and the action type.
  static std::string GetFoodAnimNameByType(int foodId, int characterId, int actionType);
  // The action's props on the character (the second held by the first when there is one).
  static void SetCharacterEquip(const INpcActionItem* row, CharacterBase* character);
  static void ClearCharacterEquip(CharacterBase* character);

  // Whether the restaurant (its AI area id) lies on the town map shown now.
  static bool IsCurrentMapArea(int restId);

  // The restaurant's random draws. Each is one draw of a fresh generator seeded from the system's random
  // source, which engine::Random gives as one draw (so that tests control it).
  // Four bytes of the system's random source as a little-endian signed 32-bit integer.
  static int32_t GetRandomSeed();
  // v drawn in [1, max × 100); the i in [0, max) with 100 i <= v < 100 (i + 1), else 0. Index 0 thus
  // gets 99 of the max × 100 − 1 draws and every other index 100. max must be 1 or more.
  static int32_t RandomIndex(int32_t max);
  // An integer in [start, end), end excluded.
  static int32_t RandomIntervalScale(int32_t start, int32_t end);
};
