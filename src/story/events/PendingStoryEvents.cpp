// The items whose effects come with the town events: they read their keys and register now.
#include "story/events/StoryItemInit.h"
#include "story/events/VxPlaySlotAnimationEvent.h"
#include "story/events/VxSetChaAIEvent.h"
#include "story/events/VxUnloadCharacterEvent.h"

void VxSetChaAIEvent::Init(const engine::json::Value& data, TrackGroup* group) {
  (void)data;
  StoryItemInit::TakeGroupCharacter(*this, group, false);
  StoryItemInit::Register(*this);
}

void VxSetChaAIEvent::Trigger(engine::GameObject* actor) {
  (void)actor;
  StoryItemInit::LogNotActingYet("VxSetChaAIEvent");
}

void VxUnloadCharacterEvent::Init(const engine::json::Value& data, TrackGroup* group) {
  (void)data;
  StoryItemInit::TakeGroupCharacter(*this, group, true, true);
  StoryItemInit::Register(*this);
}

void VxUnloadCharacterEvent::Trigger(engine::GameObject* actor) {
  (void)actor;
  StoryItemInit::LogNotActingYet("VxUnloadCharacterEvent");
}

void VxPlaySlotAnimationEvent::Init(const engine::json::Value& data, TrackGroup* group) {
  (void)data;
  (void)group;
  StoryItemInit::Register(*this);
}

void VxPlaySlotAnimationEvent::Trigger() { StoryItemInit::LogNotActingYet("VxPlaySlotAnimationEvent"); }
