#pragma once
// The board's request to fly an accepted word's letters to their cells; the level screen calls
// EveryLetterFlyOver with a letter's index as each flying copy lands.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/MathTypes.h"

class LetterFly2PlaneData {
 public:
  std::string Word;
  std::vector<engine::Vector3> LetterPosList;
  std::function<void(int)> EveryLetterFlyOver;

  // The bus carries no records: the board keeps its request here and raises UILetterFly2PlaneLetter
  // with itself as the payload; the listener reads Last() while it handles the event. Goes with the
  // engine reset.
  static std::shared_ptr<LetterFly2PlaneData>& Last();
};
