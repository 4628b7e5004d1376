#pragma once
// A second AI component with an action list and a random 8 to 20 second timer whose play step does
// nothing; no character carries it. Kept so that layouts naming it still load.
#include <cstdint>
#include <vector>

#include "characters/CharacterAiBase.h"

class CharacterAiArder : public CharacterAiBase {
 public:
  std::vector<int32_t> actionList;
  float mTime = 0;
  float mEndTime = 0;

  // Draws the next wait, 8 to 20 seconds.
  void ResetTimer();
  void Play() {}

  YELVO_FIELDS(CharacterAiArder, CharacterAiBase, actionList)

 protected:
  void Update() override;
};
