/*
 * Registers the item at Init and, when it fires, passes its own fireTime to the current story
 * engine; without an engine, firing changes nothing.
 */
#include "story/events/VxEndStoryEvent.h"

#include "story/VxStoryEngine.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryItemInit.h"

void VxEndStoryEvent::Init(const engine::json::Value& data, TrackGroup* group) {
  (void)data;
  (void)group;
  StoryItemInit::Register(*this);
}

void VxEndStoryEvent::Trigger() {
  if (VxStoryEngine* engine = VxStoryManager::Instance().StoryEngine.Get()) engine->StopDuration(fireTime);
}
