#pragma once
// The developer switch `yelvo --pack-mode debug --npc-story ID` (prepare and debug pack modes only): it
// enters the game past the title as `--story` does, and when the town is entered (ENTER_TOWN) opens the
// NPC story pop-up of character ID with the default dishes, once per run. No player path opens the pop-up; this is how it is reached and checked.
#include <cstdint>

class NPCStoryCommandLine {
 public:
  static void Start(int32_t characterId);
  static void OnEnterTown();
  static bool Opened();
};
