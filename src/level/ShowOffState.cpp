/*
 * Once the show-off time is up, the mascot goes back to idle.
 */
#include "level/ShowOffState.h"

void ShowOffState::OnTimer() {
  ChangeTo(StateType::IdleState);
}
