#include "restaurant/ai/NpcState.h"

#include "characters/CharacterBase.h"
#include "core/LogHelper.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "restaurant/INpcItem.h"
#include "restaurant/INpcActionItem.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "town/ITownMapPathPoint.h"

namespace {
constexpr float kNpcStateLineSeconds = 6.0f;
}

NpcState::~NpcState() {
  *alive = false;
  Orv::TimeManager::Instance().ClearSchedule(this);
}

NpcAiBase* NpcState::Npc() const { return FSM ? FSM->Npc : nullptr; }

engine::Action NpcState::Guarded(const char* key, std::function<void()> fn) {
  auto call = [this, live = std::weak_ptr<bool>(alive), entry = enterCount, fn = std::move(fn)] {
    const auto on = live.lock();
    if (on && *on && entry == enterCount && fn) fn();
  };
  if (NpcAiBase* npc = Npc()) return engine::Action::Owned(npc, key, std::move(call));
  return engine::Action::Forever(std::move(call), key);
}

void NpcState::After(float seconds, const char* key, std::function<void()> fn) {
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
  FSM = nullptr;
  IsPlayAction = false;
  Orv::TimeManager::Instance().ClearSchedule(this);
}

void NpcState::PlayStateAction(const ActionInfo& actionInfo, const engine::Action& endCall, bool isTalk) {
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
      auto finish = [this, endCall, live = std::weak_ptr<bool>(alive)] {
        const auto on = live.lock();
        if (!on || !*on) return;  // the state was disposed: its NPC moved on
        if (NpcAiBase* n = Npc()) NpcManager::ClearCharacterEquip(n->Character());
        IsPlayAction = false;
        if (endCall) endCall();
      };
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
  const ActionInfo* p = std::any_cast<ActionInfo>(&Parameter);
  if (!p) {
    Orv::LogHelper::LogErrorFormat("没有找到角色ID为 {0} 的欢迎动画信息", {chaId});
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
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
