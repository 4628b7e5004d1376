#pragma once
// The golden pass pop-up of season 3: season 2's pop-up with its own title.
#include "seasonevents/PuzzlePassBuyPermitView2Logic.h"

class PuzzlePassBuyPermitView3Logic : public PuzzlePassBuyPermitView2Logic {
  YELVO_PREFAB_PATH("Prefab/PuzzlePass/PuzzlePassBuyPermitView3")

 public:
  void SetTextShow() override;
  YELVO_NO_FIELDS(PuzzlePassBuyPermitView3Logic, PuzzlePassBuyPermitView2Logic)
};
