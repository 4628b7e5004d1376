/*
 * Hands the greeting and the change to Idle to the shared PlayGreetingThenIdle.
 */
#include "restaurant/ai/NpcWelcomeState.h"

void NpcWelcomeState::OnEnter() { PlayGreetingThenIdle("NpcWelcomeState.End"); }
