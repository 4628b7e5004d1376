/*
 * Recovery from sadness ends in idle once its time passes.
 */
#include "level/SadOverState.h"

void SadOverState::OnTimer() {
  ChangeTo(StateType::IdleState);
}
