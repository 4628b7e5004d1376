/*
 * Adds up frame time until the wait is over; mEndTime starts at 0, so the first Update already
 * calls Play.
 */
#include "characters/CharacterAiArder.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

void CharacterAiArder::ResetTimer() {
  mTime = 0;
  mEndTime = engine::Random::Range(8.0f, 20.0f);
}

void CharacterAiArder::Update() {
  mTime += engine::Time::deltaTime();
  if (mTime < mEndTime) return;
  ResetTimer();
  Play();
}
