/*
 * Registers the back-block item with the story; firing it does nothing.
 */
#include "story/events/TownAndScreenEvents.h"

#include "story/events/StoryItemInit.h"

void VxSetStoryBackBlock::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }
