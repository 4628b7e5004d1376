#pragma once
// What story items do in Init: register with the story model, and take their character from the
// character group they sit in (its id; with takeName also its name; with door the group's id first goes
// through the door swap). An item outside a character group keeps its own keys.
#include "story/engine/TimelineItem.h"

class TrackGroup;
class Character;
class CharacterBase;

namespace StoryItemInit {
void Register(TimelineItem& item);
void TakeGroupCharacter(TimelineItem& item, TrackGroup* group, bool takeName, bool door = false);
// The item's character through the story manager (use NONE; a replay's story-use ones); null when none.
CharacterBase* FindCharacter(const TimelineItem& item);
// The same when it is a full character (a figure), else null: props neither walk, turn nor act.
Character* FindFigure(const TimelineItem& item);
}  // namespace StoryItemInit

class DialogViewLogic;

namespace StoryItemInit {
// The story manager's dialog view; null when it has none.
DialogViewLogic* Dialog();
// Pausing and resuming the story: the engine's Pause, and its state written back to Playing.
void PauseStory();
void ResumeStory();
}  // namespace StoryItemInit
