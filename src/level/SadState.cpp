/*
 * Swaps the opening clip for a loop and stops the timer.
 */
#include "level/SadState.h"

void SadState::OnTimer() {
  PlayAnimation("02shiwang_idle", true);
  // OnEnter turns the timer on again.
  m_canAnim = false;
}
