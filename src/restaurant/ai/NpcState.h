#pragma once
// The base of an NPC state: its fixed type, the enter / per-frame / message / exit work, a parameter
// handed over before entering, and IsPlayAction while it waits for a turn, an action or a timer (live
// states do no per-frame work then). Timers a state starts are owned by it and end with Dispose.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"

class NpcFSMManager;
class NpcAiBase;
struct ActionInfo;

enum class NpcStateType : int32_t {
  None = 0, Birth = 1, Idle = 2, IdleAbout = 3, ToMeal = 4, ReadySit = 5, WaitOrder = 6, Ordering = 7,
  WaitFood = 8, Eat = 9, ReadyExit = 10, Exit = 11, Order = 12, Cook = 13, CookTakefood = 14, CookSend = 15,
  TakeFood = 16, ToSendFood = 17, LineUp = 18, Rest = 19, Talk = 20, Farewell = 21, Welcome = 22,
  ToSceneEvent = 23, ReadySceneEvent = 24, SceneEvent = 25
};

enum class NpcActionType : int32_t {
  StandUp = 1, Walk = 2, Serving = 3, SitEat = 4, SitDown = 5, SitIdle = 6, TakeFood = 7, PutFood = 8,
  CookFood = 9, OrderDishes = 10, WaiterIdle = 11, LobbyTalk = 12, LobbyIdle = 13, ChefIdle = 14,
  BartenderTalk = 15, BartenderIdle = 16, Birth = 17, GuestIdle1 = 18, GuestIdle2 = 19, ReceptionistIdle = 20,
  Food_Take = 51, Food_Put = 52, Food_Walk = 53
};

class NpcState {
 public:
  explicit NpcState(NpcFSMManager* fsm) : FSM(fsm) {}
  virtual ~NpcState();

  virtual NpcStateType StateType() const = 0;
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnReset(const std::vector<std::any>& args) { (void)args; }
  virtual void OnExit() { IsPlayAction = false; }

  void SetParameter(std::any parameter) { Parameter = std::move(parameter); }
  void Dispose();
  // Plays a way point's action (and its line when isTalk); endCall runs when they end.
  void PlayStateAction(const ActionInfo& actionInfo, const engine::Action& endCall, bool isTalk);
  NpcAiBase* Npc() const;
  // An end call for a clip or line that runs only while this state lives (owned by the NPC).
  engine::Action Guarded(const char* key, std::function<void()> fn);
  // A one-shot timer owned by this state, so that leaving the state (ClearSchedule) or disposing it ends it.
  void After(float seconds, const char* key, std::function<void()> fn);
  // The state the NPC goes to after a staff step: IdleAbout when the role registered it, else Idle.
  void ToIdleAboutOrIdle();
  // The lobby manager's greeting and farewell: the line and action of the ActionInfo in Parameter (the
  // line for 6 s), then Idle; a missing parameter or action logs an error and goes to Idle at once.
  void PlayGreetingThenIdle(const char* endKey);

  // A guest walks to a door of its area; without one it leaves (Exit).
  void WalkToDoorOrExit();

  // ---- the kitchen and serving states' shared steps
  // Turns to the current point's angle when it has one (IsPlayAction meanwhile), then runs then.
  void TurnThen(const char* key, std::function<void()> then);
  // Plays the NPC's action of the type once (IsPlayAction meanwhile; the carried dish stays in its hands)
  // and runs then; without the action (or its clip) then runs at once.
  void PlayActionOnce(NpcActionType type, const char* key, std::function<void()> then);
  // When the recipe names a dish character, the NPC takes that dish (food action Food_Take) and the
  // dish takes the plate (NpcManager.PanziID, food action Food_Take of NpcManager.PanziFoodId).
  void PickUpDish(int recipeId);
  // The carried dish and plate wait with food action Food_Walk; the NPC walks with its Serving action.
  void SetCarryClips(int recipeId);
  // The carried dish and plate play food action Food_Put once.
  void PutDownDish(int recipeId);
  // The body walks with the walk clip it had before SetCarryClips again.
  void RestoreWalkClip();
  std::optional<std::string> ownWalkClip;

  std::any Parameter;
  // Set false when the state is disposed; callbacks that outlive it check it.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  NpcFSMManager* FSM = nullptr;
  bool IsPlayAction = false;
  // Counts the entries into this state; an end call made in one entry is dropped in a later one.
  int enterCount = 0;
};
