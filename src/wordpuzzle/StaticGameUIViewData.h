#pragma once
// Where the letters of a won board fly during the move to the next board of a multi-board level.
#include "engine/scene/MathTypes.h"

class StaticGameUIViewData {
 public:
  static StaticGameUIViewData& Instance();
  engine::Vector3 LetterFlyPosition{};
  void CleanUp() { LetterFlyPosition = {}; }
};
