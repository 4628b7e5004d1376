/*
 * Holds the steps the NPC states share: playing actions and lines, turning, carrying a dish and
 * walking to a door. Most steps look up a clip, set IsPlayAction, start the clip and continue in
 * an end call that clears the flag. End calls may outlive the state because the NPC owns them, so
 * they check the alive flag, and those made by Guarded check the entry count too. Timers are owned
 * by the state and are cleared with it. The dish steps run in order: PickUpDish, SetCarryClips,
 * then PutDownDish and RestoreWalkClip.
 */
#include "restaurant/ai/NpcState.h"

#include "characters/CharacterBase.h"
#include "core/LogHelper.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/INpcActionItem.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "restaurant/TownWayPointManager.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "town/ITownMapPathPoint.h"

namespace {
constexpr float kNpcStateLineSeconds = 6.0f;
}

NpcState::~NpcState() {
  *alive = false;
  // Timers are registered under this pointer, so they have to go before the object does.
  Orv::TimeManager::Instance().ClearSchedule(this);
}

NpcAiBase* NpcState::Npc() const { return FSM ? FSM->Npc : nullptr; }

// The call runs fn when three things hold: the flag still exists (state not destroyed), it is true
// (not disposed), and enterCount is unchanged. A call made at count 4 does nothing once the state
// has been entered again and the count is 5.
engine::Action NpcState::Guarded(const char* key, std::function<void()> fn) {
  auto call = [this, live = std::weak_ptr<bool>(alive), entry = enterCount, fn = std::move(fn)] {
    const auto on = live.lock();
    if (on && *on && entry == enterCount && fn) fn();
  };
  // Owned by the NPC when there is one; without an owner the call relies on the checks above
  // alone.
  if (NpcAiBase* npc = Npc()) return engine::Action::Owned(npc, key, std::move(call));
  return engine::Action::Forever(std::move(call), key);
}

void NpcState::After(float seconds, const char* key, std::function<void()> fn) {
  // No alive check is needed here, since the timer belongs to the state and is cleared with it.
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [fn = std::move(fn)](float) { fn(); }), seconds,
                                        1, -1);
}

void NpcState::ToIdleAboutOrIdle() {
  if (!FSM) return;
  FSM->ChangeState(FSM->HasState(NpcStateType::IdleAbout) ? NpcStateType::IdleAbout : NpcStateType::Idle);
}

void NpcState::Dispose() {
  *alive = false;
  Parameter.reset();
  // From here on Npc() returns null, so steps that begin by fetching the NPC stop early.
  FSM = nullptr;
  IsPlayAction = false;
  Orv::TimeManager::Instance().ClearSchedule(this);
}

// Starts the action, the line or both, and lets just one of them run endCall. If neither starts,
// endCall isn't run and IsPlayAction stays false.
void NpcState::PlayStateAction(const ActionInfo& actionInfo, const engine::Action& endCall, bool isTalk) {
  // Cleared first so that the test before the line timer tells whether this very call started an
  // action.
  IsPlayAction = false;
  NpcAiBase* npc = Npc();
  if (!npc) return;
  const int npcId = npc->NpcId();
  if (StaticDataManager::GetInstance().IsLoadFinish()) {
    const INpcActionItem* row = NpcManager::GetNpcActionItemByType(npcId, actionInfo.ActionId);
    if (!row || row->ActionRes.empty()) {
      Orv::LogHelper::LogFormat("没有找到NPC {0} 的 {1} 动作", {npcId, actionInfo.ActionId});
    } else {
      CharacterBase* body = npc->Character();
      NpcManager::SetCharacterEquip(row, body);
      IsPlayAction = true;
      // Holds the flag weakly because the clip's end call belongs to the NPC, which can outlive
      // this state. Unlike Guarded it doesn't compare enterCount.
      auto finish = [this, endCall, live = std::weak_ptr<bool>(alive)] {
        const auto on = live.lock();
        if (!on || !*on) return;  // the state was disposed: its NPC moved on
        if (NpcAiBase* n = Npc()) NpcManager::ClearCharacterEquip(n->Character());
        IsPlayAction = false;
        if (endCall) endCall();
      };
      // With a PlayTime of 10 the clip loops and a timer ends it after 10 s; with 0 it plays once
      // and its own end finishes the action.
      if (actionInfo.PlayTime > 0) {
        npc->PlayAction(row->ActionRes, {}, 100, 0, true, engine::WrapMode::Loop);
        Orv::TimeManager::Instance().Schedule(
            this, Orv::ScheduleAction::Owned(this, "NpcState.ActionTime", [finish](float) { finish(); }), actionInfo.PlayTime, 1, -1);
      } else {
        npc->PlayAction(row->ActionRes, engine::Action::Owned(npc, "NpcState.ActionEnd", finish), 0, 0, true,
                        engine::WrapMode::Once);
      }
    }
  }
  if (isTalk && actionInfo.DiglogId >= 1) {
    npc->BubblePop(actionInfo.DiglogId, {}, kNpcStateLineSeconds, false, false, "");
    // The line gets a timer only when no action is running. With a 10 s action and a 6 s line,
    // endCall runs once, at 10 s, not also at 6 s.
    if (!IsPlayAction) {
      IsPlayAction = true;
      Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "NpcState.LineTime", [this, endCall](float) {
                                              IsPlayAction = false;
                                              if (endCall) endCall();
                                            }),
                                            kNpcStateLineSeconds, 1, -1);
    }
  }
}

void NpcState::PlayGreetingThenIdle(const char* endKey) {
  constexpr float kNpcGreetingLineSeconds = 6.0f;
  NpcAiBase* npc = Npc();
  if (!npc || !npc->NpcItem()) return;
  const int chaId = npc->NpcItem()->CharacterID;
  // Gives null when Parameter is empty or holds another type, so SetParameter has to pass an
  // ActionInfo before the state is entered.
  const ActionInfo* p = std::any_cast<ActionInfo>(&Parameter);
  if (!p) {
    Orv::LogHelper::LogErrorFormat("没有找到角色ID为 {0} 的欢迎动画信息", {chaId});
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  // Shown before the action is looked up, so the line appears even when the action is missing and
  // the NPC goes straight to Idle.
  npc->BubblePop(p->DiglogId, {}, kNpcGreetingLineSeconds, false, false, "");
  const INpcActionItem* action = NpcManager::GetNpcActionItemByType(npc->NpcId(), p->ActionId);
  if (!action || action->ActionRes.empty()) {
    Orv::LogHelper::LogErrorFormat("没有找到角色ID为 {0} 的动作ID为 {1} 的动作", {chaId, p->ActionId});
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  NpcManager::SetCharacterEquip(action, npc->Character());
  IsPlayAction = true;
  npc->PlayAction(action->ActionRes, Guarded(endKey, [this] {
                    if (NpcAiBase* n = Npc()) NpcManager::ClearCharacterEquip(n->Character());
                    if (FSM) FSM->ChangeState(NpcStateType::Idle);
                    IsPlayAction = false;
                  }),
                  0, 0, true, engine::WrapMode::Once);
}

// Without a turn, then runs before this method returns, so callers should leave follow-up work to
// then. Without an NPC it doesn't run at all.
void NpcState::TurnThen(const char* key, std::function<void()> then) {
  NpcAiBase* npc = Npc();
  if (!npc) return;
  const ITownMapPathPoint* point = npc->CurPointInfo();
  if (point && point->RotationAngle != 0) {
    IsPlayAction = true;
    npc->Rotating(point->RotationAngle, Guarded(key, [this, then = std::move(then)] {
                    // Cleared before then runs, because then may start an action that sets the
                    // flag again; clearing it afterwards would let per-frame work resume during
                    // that action.
                    IsPlayAction = false;
                    then();
                  }));
    return;
  }
  then();
}

void NpcState::PlayActionOnce(NpcActionType type, const char* key, std::function<void()> then) {
  NpcAiBase* npc = Npc();
  if (!npc) return;
  const INpcActionItem* action = NpcManager::GetNpcActionItemByType(npc->NpcId(), static_cast<int>(type));
  if (!action || action->ActionRes.empty()) {
    // A missing clip skips the wait but not the follow-up, so a chain of steps still goes on.
    then();
    return;
  }
  IsPlayAction = true;
  npc->PlayAction(action->ActionRes, Guarded(key, [this, then = std::move(then)] {
                    // The same order as in TurnThen: a step started by then must keep its own
                    // flag. The equipment isn't cleared here, unlike in PlayStateAction.
                    IsPlayAction = false;
                    then();
                  }),
                  0, 0, true, engine::WrapMode::Once);
}

namespace {
// The dish a body carries and the plate under it (either may be missing).
std::pair<CharacterBase*, CharacterBase*> CarriedDish(CharacterBase* body) {
  // The two are nested: the dish is the body's equipment and the plate is the dish's, so without a
  // dish no plate is found.
  CharacterBase* dish = body ? body->CharacterEquip() : nullptr;
  return {dish, dish ? dish->CharacterEquip() : nullptr};
}
}  // namespace

void NpcState::PickUpDish(int recipeId) {
  NpcAiBase* npc = Npc();
  CharacterBase* body = npc ? npc->Character() : nullptr;
  const ICookBookVO* recipe = StaticDataManager::GetInstance().CookBookMap.GetItem(recipeId);
  // A recipe whose CharacterID is 0 or less has no dish to carry, and nothing is attached.
  if (!body || !recipe || recipe->CharacterID <= 0) return;
  NpcManager& manager = NpcManager::Instance();
  const int take = static_cast<int>(NpcActionType::Food_Take);
  body->AddCharacterEquip(recipe->CharacterID);
  // The dish can be found only after AddCharacterEquip has attached it; the plate is added further
  // down, so the second value isn't used.
  const auto [dish, unused] = CarriedDish(body);
  if (!dish) return;
  const std::string carry = NpcManager::GetFoodAnimNameByType(recipeId, body->ChaId, take);
  if (!carry.empty()) body->PlayEquipAction(carry, {}, 0, 0, true, engine::WrapMode::Once);
  dish->AddCharacterEquip(manager.PanziID);
  const std::string plate = NpcManager::GetFoodAnimNameByType(manager.PanziFoodId, body->ChaId, take);
  // Played through the dish, which holds the plate, just as the dish's own clip is played through
  // the body.
  if (!plate.empty()) dish->PlayEquipAction(plate, {}, 0, 0, true, engine::WrapMode::Once);
}

// Call this after PickUpDish, since it looks for the dish and plate already attached. Each clip is
// optional: a missing one leaves that character's current clip as it is.
void NpcState::SetCarryClips(int recipeId) {
  NpcAiBase* npc = Npc();
  CharacterBase* body = npc ? npc->Character() : nullptr;
  if (!body) return;
  const int walk = static_cast<int>(NpcActionType::Food_Walk);
  const auto [dish, plate] = CarriedDish(body);
  if (dish)
    if (const std::string clip = NpcManager::GetFoodAnimNameByType(recipeId, body->ChaId, walk); !clip.empty()) {
      dish->SetWaitAni(clip);
    }
  if (plate)
    if (const std::string clip = NpcManager::GetFoodAnimNameByType(NpcManager::Instance().PanziFoodId, body->ChaId, walk);
        !clip.empty()) {
      plate->SetWaitAni(clip);
    }
  if (const std::string serving = NpcManager::GetNpcAnimNameByType(npc->NpcId(), static_cast<int>(NpcActionType::Serving));
      !serving.empty()) {
    // Saved before it is overwritten, so RestoreWalkClip can bring it back. A second call before
    // the restore would save the serving clip instead.
    ownWalkClip = body->WalkAniName;
    body->SetWalkAni(serving);
  }
}

// Plays the clips only; dish and plate stay attached, so removing them is left to the caller.
void NpcState::PutDownDish(int recipeId) {
  NpcAiBase* npc = Npc();
  CharacterBase* body = npc ? npc->Character() : nullptr;
  if (!body) return;
  const int put = static_cast<int>(NpcActionType::Food_Put);
  const auto [dish, plate] = CarriedDish(body);
  if (dish)
    if (const std::string clip = NpcManager::GetFoodAnimNameByType(recipeId, body->ChaId, put); !clip.empty())
      dish->PlayAni(clip, 0, 0, {}, true, engine::WrapMode::Once);
  if (plate)
    if (const std::string clip = NpcManager::GetFoodAnimNameByType(NpcManager::Instance().PanziFoodId, body->ChaId, put);
        !clip.empty())
      plate->PlayAni(clip, 0, 0, {}, true, engine::WrapMode::Once);
}

void NpcState::RestoreWalkClip() {
  NpcAiBase* npc = Npc();
  CharacterBase* body = npc ? npc->Character() : nullptr;
  if (body && ownWalkClip) body->SetWalkAni(*ownWalkClip);
  // Emptied even when there is no body, so a second call does nothing and an old clip can't be
  // applied later.
  ownWalkClip.reset();
}

void NpcState::WalkToDoorOrExit() {
  NpcAiBase* npc = Npc();
  if (!npc || !FSM) return;
  const ITownMapPathPoint* door = TownWayPointManager::Instance().GetPointByDiningroodIdAndPointType(
      npc->CurRestaurantId(), static_cast<int>(MapPointType::DoorEnterPoint), nullptr, -1, false);
  if (!door) {
    FSM->ChangeState(NpcStateType::Exit);
    // Returns right after the change to Exit, so no walk is started on behalf of a state already
    // left.
    return;
  }
  npc->SetTargetPointID(door->id);
  npc->Move();
}
