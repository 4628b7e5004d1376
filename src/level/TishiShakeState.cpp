#include "level/TishiShakeState.h"

#include "core/StateMachine.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"

void TishiShakeState::OnTimer() {
  ChangeTo(StateType::TiShiIdleState);
}

void TishiShakeState::OnEnter() {
  MascotTimedState::OnEnter();
  engine::GameObject* holder = m_Machine->GetHolder<engine::GameObject>();
  // A hidden button (the hint before its stage) does not shake: its clip would count as playing until
  // the button shows, and the wrong-word nudge of the button would wait for it.
  auto* anim = holder && holder->activeInHierarchy() ? holder->GetComponent<engine::Animation>() : nullptr;
  if (auto clip = anim ? anim->defaultClip() : nullptr) {
    lastAnimation = clip->name;
    anim->Play(clip->name);
  }
}
