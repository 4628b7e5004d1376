/*
 * Records which item's wait holds the story paused, by address, so only that item can resume it; a
 * later Begin takes the wait over.
 */
#include "story/events/StoryWait.h"

#include "story/VxStoryEngine.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryItemInit.h"

namespace {
const TimelineItem* g_owner = nullptr;
}

void StoryWait::Begin(const TimelineItem& item) {
  StoryItemInit::PauseStory();
  g_owner = &item;
}

bool StoryWait::Owns(const TimelineItem& item) { return g_owner == &item; }

bool StoryWait::End(const TimelineItem& item) {
  if (g_owner != &item) return false;
  // Ownership ends even if the story turns out not to be paused, so a repeated End returns false.
  g_owner = nullptr;
  VxStoryEngine* engine = VxStoryManager::Instance().StoryEngine.Get();
  if (!engine || engine->state != CutsceneState::Paused) return false;
  StoryItemInit::ResumeStory();
  return true;
}

void StoryWait::Forget(const TimelineItem& item) {
  if (g_owner == &item) g_owner = nullptr;
}
