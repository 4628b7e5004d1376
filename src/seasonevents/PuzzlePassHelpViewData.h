#pragma once
#include "ui/ViewData.h"

// The help pop-up's parameter: which season's pictures it draws.
class PuzzlePassHelpViewData : public Orv::ViewData {
 public:
  PuzzlePassHelpViewData() = default;
  explicit PuzzlePassHelpViewData(int id) : puzzlePassID(id) {}
  int puzzlePassID = 1;
};
