#pragma once
// The restaurant's staff at work, one per game. Least form: the offline income computed at start
// (settable until the restaurant comes); the home pop-up queue offers it when above 0.
#include <cstdint>

class NpcManager {
 public:
  static NpcManager& Instance();
  int64_t OffineProsperity = 0;

  // Whether the restaurant (its AI area id) lies on the town map shown now.
  static bool IsCurrentMapArea(int restId);
};
