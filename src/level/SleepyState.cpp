/*
 * Sleeps until AwakeDog arrives: the listener is added on entry and removed on leaving, while the
 * timer keeps renewing the sleeping loop.
 */
#include "level/SleepyState.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"

void SleepyState::OnTimer() {
  PlayAnimation("03sleep_idle", true);
}

void SleepyState::OnEnter() {
  MascotTimedState::OnEnter();
  Orv::EventManager::Instance().AddEventListener(CustomEvent::EventTypeVal::AwakeDog, engine::Bind(this, &SleepyState::AwakeDog));
}

// Can run more than once, as OnDestroy and the destructor call it too.
void SleepyState::OnLeave() {
  Orv::EventManager::Instance().RemoveEventListener(CustomEvent::EventTypeVal::AwakeDog, engine::Bind(this, &SleepyState::AwakeDog));
}

void SleepyState::AwakeDog(int, const engine::EventData&) { ChangeTo(StateType::SleepOverState); }
