#pragma once
// The pass screen of season 2: its own layout, title, help pictures and permit pop-up.
#include "seasonevents/PuzzlePassViewLogic.h"

class PuzzlePassView2Logic : public PuzzlePassViewLogic {
  YELVO_PREFAB_PATH("Prefab/PuzzlePass/PuzzlePassView2")

 public:
  void OnClickHelpBtn() override;
  void OnClickBuyPermitBtn() override;
  YELVO_NO_FIELDS(PuzzlePassView2Logic, PuzzlePassViewLogic)

 protected:
  std::string TitleKey() const override { return "PuzzlePass2_Name"; }
};
