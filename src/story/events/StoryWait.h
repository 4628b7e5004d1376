#pragma once
// A story item's own pause: the item that paused the story is the only one that may resume it, and only
// once. The pause's owner is kept run-wide (one story plays at a time); a pause made by anything else
// (a dialog line) or a later pause of another item is never resumed by this item.
#include "story/engine/TimelineItem.h"

class StoryWait {
 public:
  // Pauses the story for `item`; the item now owns the pause.
  static void Begin(const TimelineItem& item);
  // Whether `item` owns the current pause.
  static bool Owns(const TimelineItem& item);
  // Resumes the story when `item` owns the pause (and a story is paused); true when it resumed.
  static bool End(const TimelineItem& item);
  // Forgets the pause's owner (a story's end).
  static void Forget(const TimelineItem& item);
};
