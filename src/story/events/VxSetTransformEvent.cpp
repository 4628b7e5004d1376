/*
 * Takes its character from the track group at Init, then looks it up at each firing and ignores
 * the actor passed in; if none is found, nothing moves.
 */
#include "story/events/VxSetTransformEvent.h"

#include "characters/CharacterBase.h"
#include "story/events/StoryItemInit.h"

void VxSetTransformEvent::Init(const engine::json::Value& data, TrackGroup* group) {
  (void)data;
  StoryItemInit::TakeGroupCharacter(*this, group, true, true);
  StoryItemInit::Register(*this);
}

void VxSetTransformEvent::Trigger(engine::GameObject* actor) {
  (void)actor;
  if (CharacterBase* character = StoryItemInit::FindCharacter(*this)) {
    character->SetPosition(TargetTransform);
    character->SetAngle(TargetAngle);
  }
}
