#pragma once
// The golden pass pop-up of season 2: its own title and success clip.
#include "seasonevents/PuzzlePassBuyPermitViewLogic.h"

class PuzzlePassBuyPermitView2Logic : public PuzzlePassBuyPermitViewLogic {
  YELVO_PREFAB_PATH("Prefab/PuzzlePass/PuzzlePassBuyPermitView2")

 public:
  void SetTextShow() override;
  void OnPurchaseComplete() override;
  YELVO_NO_FIELDS(PuzzlePassBuyPermitView2Logic, PuzzlePassBuyPermitViewLogic)
};
