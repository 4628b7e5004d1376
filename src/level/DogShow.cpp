/*
 * Sends the mascot to idle when its timer fires.
 */
#include "level/DogShow.h"

void DogShow::OnTimer() {
  ChangeTo(StateType::IdleState);
}
