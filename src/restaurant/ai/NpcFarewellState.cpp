/*
 * Starts the goodbye on entry and leaves the rest to PlayGreetingThenIdle.
 */
#include "restaurant/ai/NpcFarewellState.h"

void NpcFarewellState::OnEnter() { PlayGreetingThenIdle("NpcFarewellState.End"); }
