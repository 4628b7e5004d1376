#pragma once
// The restaurant NPC population of the shown town map, one per process (created on first use). It keeps
// the unlocked guests in a normal and a special pool, spawns a guest into an open area every 20 seconds
// within the caps while the simulation is open, no story plays and no recipe is being completed, makes
// and removes NPC bodies through the character layer with their role AI, places hired staff, lends
// guests and the event waiter to scene sub-events, unlocks NPCs on story, recipe and stage events, and
// offers the NPC states their lookups and random draws.
//
// Init runs when the town view opens (after the graph and the order queues); InitNpc again after a map
// switch and a rebuild from a server save. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/Object.h"
#include "engine/text/OrderedDict.h"
#include "restaurant/NpcLimitCtrl.h"

class CharacterBase;
class CookieSenceSubEvent;
class INpcActionItem;
class INpcItem;
class IOrderDialog;
class ITownMapPathPoint;
enum class CharacterAiType : int32_t;

enum class RestaurantMapID : int32_t { None = -1, R1 = 1, R2 = 2 };
enum class NpcBubbleType : int32_t { Bubble_None = 0, Bubble_Eat = 1, Bubble_Answer = 2, Bubble_Dialog = 3 };

class NpcManager {
 public:
  static NpcManager& Instance();
  NpcManager();
  ~NpcManager();

  using NpcDic = engine::OrderedDict<int32_t, engine::Handle<CharacterBase>>;

  int EventServerNpcId = 1;
  int PanziID = 43;
  int PanziFoodId = 0;
  int64_t OffineProsperity = 0;
  // One-shot: the next clickable guest emoji bubble shows the tutorial arrow while the guest-order guide
  // is unfinished, and clears it.
  bool IsShowArrow = true;
  // NPC bodies are shown; their bubbles are not shown while it is false.
  bool m_IsShowNpc = true;
  bool IsShowNpc() const { return m_IsShowNpc; }
  float timeInterval = 20;
  std::vector<int32_t> m_NpcList;
  std::vector<int32_t> m_CurShowList;
  std::vector<int32_t> m_CurServerShowList;
  std::vector<int32_t> m_IdleNpcList;
  std::vector<int32_t> m_IdleSpecialNpcList;
  std::vector<int32_t> m_UnlockAreaList;
  NpcDic m_CurShowNcpDic;
  NpcDic m_CurGuestNcpDic;
  NpcDic m_AllGuestNpcDic;
  NpcDic m_CurEventNpcDic;
  bool m_IsPlayStory = false;
  std::optional<std::vector<int>> ruleoutIds;
  int m_SpecialNpcNum = 0, m_NormalNpcNum = 0;
  int m_SpecialMax = 1, m_NormalMax = 1;
  std::vector<int32_t> m_OccupyPointId;
  std::optional<NpcLimitCtrl> limitCtrl;

  // ---- life cycle and population
  void Init();
  void InitNpc();
  void SetNpcMaxNum();
  void AddEventListener();
  void RemoveEventListener();
  bool IsOpenNpcAI();
  CharacterBase* ShowNpc(int npcId, int areaId, CharacterAiType type, const ITownMapPathPoint* bornPoint, bool birthBubble);
  CharacterBase* CreateCharacter(const INpcItem& row, int areaId, CharacterAiType type, const ITownMapPathPoint* bornPoint,
                                 bool birthBubble);
  void HideNpc(int npcId);
  void RemoveIdleGuest(int npcId, bool fromAll);
  void AddSceneNpc(int areaId, int npcId, bool birthBubble);
  void CheckUnlockNpc(int unlockType, int id);
  void RandomShowNpc();
  int RandomGetNpcId(bool specialFirst);
  // The spawn tick's body (the timer calls it every timeInterval seconds).
  void OnSpawnTick();
  static bool IsCurrentMapArea(int restId);
  static RestaurantMapID GetMapIdByArea(int areaId);
  // Whether ShowNpc counted the guest against a cap (only those lower the counter when hidden).
  bool IsCounted(int npcId) const { return m_CountedNpc.count(npcId) != 0; }

  // ---- staff and scene events
  void AddServiceNpc(int areaId, int npcId, bool birthBubble);
  void RemoveServiceNpc(int areaId, int npcId);
  void CheckRemoveNpcState(int areaId, int npcId);
  bool CheckAreaHasNpcByType(int areaId, CharacterAiType type) const;
  bool HasNpcByType(const std::vector<int>& areas, CharacterAiType type) const;
  void FocusToNpc(int npcId, float seconds, float cameraSize, int ease, std::function<void()> endCall);
  CharacterBase* GetIdleCharacter(int areaId);
  void ClearOccupyPoint() { m_OccupyPointId.clear(); }
  void AddCharacterToEvent(CharacterBase* body, std::shared_ptr<CookieSenceSubEvent> subEvent);
  void ClearOrderByCharacter(CharacterBase* body);
  void AddNpcToEventDic(int npcId, CharacterBase* body);
  void RemoveNpcToEventDic(int npcId);
  void HideEventCharacterBubble();
  void ResetEventCharacter();
  void ShowNpcToPoint(CookieSenceSubEvent* subEvent);
  void FinishEventByNpc(std::shared_ptr<CookieSenceSubEvent> subEvent, std::function<void()> endCall);
  void ResetServerNpc(int npcId);
  void SpecialGuestOrder(int characterId, int foodId);
  void ChangeCharacterToNpc(int characterId, int areaId);

  // ---- lookups and props
  // The first "NpcActionList" row of the NPC and action type; null when none.
  static const INpcActionItem* GetNpcActionItemByType(int npcId, int actionType);
  // Its clip name; empty when none.
  static std::string GetNpcAnimNameByType(int npcId, int actionType);
  // The clip of the first "FoodActionList" row of the food, the body's character id and the action type.
  static std::string GetFoodAnimNameByType(int foodId, int characterId, int actionType);
  // The action's props on the character (the second held by the first when there is one).
  static void SetCharacterEquip(const INpcActionItem* row, CharacterBase* character);
  static void ClearCharacterEquip(CharacterBase* character);
  CharacterBase* CreateItemCharacter(int characterId, int areaId, int pointType, int nearPointId, int objectId);
  static const IOrderDialog* GetRandomOrderDialog();
  // A run-wide counter for dish object ids: two guests eating in one second get two dishes.
  int NextFoodObjectId() { return ++m_FoodObjectId; }

  // ---- debug and operations nothing calls
  void AddAllFood();
  void SetRefeshInterval(float seconds) { timeInterval = seconds; }
  void SetSpecialMax(int n) { m_SpecialMax = n; }
  void SetNormalMax(int n) { m_NormalMax = n; }
  void StopUpdateNpc() {}
  int GetProsperityAwardById(int areaId) const;
  void AddOfflineReward();
  void OnClickCharacter(int) {}
  void InitViewData() {}

  // The random draws of the restaurant, one fresh generator per draw seeded from the system's random source.
  static int32_t GetRandomSeed();
  // v drawn in [1, max × 100); the i in [0, max) with 100 i <= v < 100 (i + 1), else 0. max must be 1 or more.
  static int32_t RandomIndex(int32_t max);
  // An integer in [start, end), end excluded.
  static int32_t RandomIntervalScale(int32_t start, int32_t end);

 private:
  void InitDataInfo();
  void InitNpcInfo();
  void QuickAddNpc();
  void InitSceneNpc();
  void OnStartStory(int, const engine::EventData&);
  void OnEndStory(int, const engine::EventData&);
  void OnCookBookCompleted(int, const engine::EventData&);
  void OnStageUpdate(int, const engine::EventData&);
  void OnHideNpcBubble(int, const engine::EventData&);
  const ITownMapPathPoint* OutOfViewDoor(int areaId);
  std::map<int32_t, bool> m_CountedNpc;
  int m_FoodObjectId = 0;
};
