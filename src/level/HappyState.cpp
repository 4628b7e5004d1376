/*
 * When the timed pose ends, the mascot returns to idle.
 */
#include "level/HappyState.h"

void HappyState::OnTimer() {
  ChangeTo(StateType::IdleState);
}
