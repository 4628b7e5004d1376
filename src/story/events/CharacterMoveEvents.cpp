/*
 * Turns a figure over the item's window, and registers the move and skin items, whose triggers are
 * empty. The turn depends on order: Trigger stores the starting angle that each later update
 * interpolates from.
 */
#include "story/events/CharacterMoveEvents.h"

#include <cmath>

#include "characters/Character.h"
#include "story/events/StoryItemInit.h"

void VxRotateAction::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
}

void VxRotateAction::Trigger(float, engine::GameObject*) {
  if (Character* character = StoryItemInit::FindFigure(*this)) initAngle = character->GetAngle();
}

void VxRotateAction::UpdateTime(float time, float, engine::GameObject*) {
  if (duration <= 0) return;
  if (Character* character = StoryItemInit::FindFigure(*this))
    character->SetAngle(Turn(initAngle, endAngle, time / duration));
}

void VxRotateAction::SetTime(engine::GameObject* actor, float time, float deltaTime) {
  if (actor && time > 0 && time <= duration) UpdateTime(time, deltaTime, actor);
}

// Both angles are first brought into 0 to 360, as fmod keeps a negative sign. From 350 to 10 the
// difference is -340, so halfway gives 350 + 20 * 0.5 = 360; from 10 to 350 it gives 0. Exactly
// 180 turns upwards.
float VxRotateAction::Turn(float begin, float end, float t) {
  float b = std::fmod(begin, 360.0f);
  if (b < 0) b += 360;
  float e = std::fmod(end, 360.0f);
  if (e < 0) e += 360;
  const float a = e - b;
  if (a > 180) return b - (360 - a) * t;
  if (a < -180) return b + (a + 360) * t;
  return b + a * t;
}

void VxMoveAction::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, false);
  StoryItemInit::Register(*this);
}

void VxSetSkinEvent::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, false);
  StoryItemInit::Register(*this);
}
