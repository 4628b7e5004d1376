#pragma once
#include "ui/ViewData.h"

// The pass view's parameter: 0 when the home pop-up queue opened it, 1 from the home icon (analytics only).
class PuzzlePassViewData : public Orv::ViewData {
 public:
  PuzzlePassViewData() = default;
  explicit PuzzlePassViewData(int type) : openType(type) {}
  int openType = 0;
};
