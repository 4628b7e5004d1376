/*
 * An idle stretch that nothing interrupts hands over to SleepyState.
 */
#include "level/IdleState.h"

void IdleState::OnTimer() {
  ChangeTo(StateType::SleepyState);
}
