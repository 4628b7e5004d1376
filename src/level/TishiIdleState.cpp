/*
 * Moves to the shake state when the base's timer runs out, unless AwakeDog events keep setting the
 * elapsed time back to zero.
 */
#include "level/TishiIdleState.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"

void TishiIdleState::OnTimer() {
  ChangeTo(StateType::TiShiShakeState);
}

void TishiIdleState::OnEnter() {
  MascotTimedState::OnEnter();
  Orv::EventManager::Instance().AddEventListener(CustomEvent::EventTypeVal::AwakeDog, engine::Bind(this, &TishiIdleState::AwakeDog));
}

void TishiIdleState::OnLeave() {
  // Also called by OnDestroy and the destructor, so it can run repeatedly.
  Orv::EventManager::Instance().RemoveEventListener(CustomEvent::EventTypeVal::AwakeDog, engine::Bind(this, &TishiIdleState::AwakeDog));
}

void TishiIdleState::AwakeDog(int, const engine::EventData&) { m_curTime = 0; }
