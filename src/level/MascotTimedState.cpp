/*
 * Entry, update and the virtual OnTimer form one cycle here, and derived states decide in OnTimer
 * whether to change state, replay a clip or stop the count through m_canAnim.
 */
#include "level/MascotTimedState.h"

#include "core/StateMachine.h"
#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

MascotTimedState::MascotTimedState(StateMachine* machine, StateType type, float animTime, std::string animation,
                                   bool loop)
    : State(machine), m_animTime(animTime), animation_(std::move(animation)), loop_(loop) {
  m_Type = type;
}

void MascotTimedState::OnEnter() {
  if (!animation_.empty()) PlayAnimation(animation_, loop_);
  m_canAnim = true;
  m_curTime = 0;
}

void MascotTimedState::OnUpdate() {
  if (!m_canAnim) return;
  m_curTime += engine::Time::deltaTime();
  if (m_curTime < m_animTime) return;
  // Reset before OnTimer, so a step that stays in the state starts a full new period; any
  // overshoot is dropped.
  m_curTime = 0;
  OnTimer();
}

void MascotTimedState::PlayAnimation(const std::string& name, bool loop) {
  // Recorded even when the holder has no valid skeleton to play it.
  lastAnimation = name;
  if (engine::GameObject* holder = m_Machine->GetHolder<engine::GameObject>())
    if (auto* skeleton = holder->GetComponent<engine::skeletal::SkeletonAnimation>(); skeleton && skeleton->valid())
      skeleton->state().SetAnimation(0, name, loop);
}

void MascotTimedState::ChangeTo(StateType type) { m_Machine->ChangeState(type); }
