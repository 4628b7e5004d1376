/*
 * Waking ends in idle, which restarts the countdown to sleep.
 */
#include "level/SleepyOverState.h"

void SleepyOverState::OnTimer() {
  ChangeTo(StateType::IdleState);
}
