#pragma once
// The developer switch `yelvo --pack-mode debug --story ID` (accepted in the prepare and debug pack
// modes, as the level robot is): once the title screen is ready it enters the game past the intro and
// the first level, and when the town is entered (ENTER_TOWN) it sets the story manager up and starts
// story ID as a story without task, so a story can be watched before the task panel exists.
#include <cstdint>

// `yelvo --pack-mode debug --autorun` enters the same way and, in the town, switches the automatic
// play-through on and asks it to open the task panel: the task line then plays itself. Together with
// `--story ID` it plays that story with its lines answered by the play-through instead.
class StoryCommandLine {
 public:
  static void Start(int32_t storyId);
  static void StartAutoRun();
  // Only the entry: past the title, the intro and the first level into the town (other developer switches
  // that act in the town use it).
  static void EnterGameWhenTitleIsReady();
  // The town was entered: set up and start the story (once).
  static void OnEnterTown();
  static bool Started();
  // Forgets the switches and takes the entry hook off (the engine reset between tests: a story started
  // by one run's switch must not stand in for the next run's).
  static void Reset();
};
