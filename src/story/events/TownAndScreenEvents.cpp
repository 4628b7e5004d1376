#include "story/events/TownAndScreenEvents.h"

#include "story/events/StoryItemInit.h"

void PendingGlobalEvent::Init(const engine::json::Value&, TrackGroup*) {
  if (Registers()) StoryItemInit::Register(*this);
}

void PendingGlobalEvent::Trigger() { StoryItemInit::LogNotActingYet(ClassName()); }

void PendingGlobalAction::Init(const engine::json::Value&, TrackGroup*) {
  if (Registers()) StoryItemInit::Register(*this);
}

void PendingGlobalAction::Trigger() { StoryItemInit::LogNotActingYet(ClassName()); }

void VxAddShadowEvent::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, false);
  StoryItemInit::Register(*this);
}

void VxAddShadowEvent::Trigger(engine::GameObject*) { StoryItemInit::LogNotActingYet("VxAddShadowEvent"); }

void VxSetStoryBackBlock::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }
