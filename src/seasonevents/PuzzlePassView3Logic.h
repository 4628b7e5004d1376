#pragma once
// The pass screen of season 3: its own layout, title, help pictures and permit pop-up.
#include "seasonevents/PuzzlePassViewLogic.h"

class PuzzlePassView3Logic : public PuzzlePassViewLogic {
  YELVO_PREFAB_PATH("Prefab/PuzzlePass/PuzzlePassView3")

 public:
  void OnClickHelpBtn() override;
  void OnClickBuyPermitBtn() override;
  YELVO_NO_FIELDS(PuzzlePassView3Logic, PuzzlePassViewLogic)

 protected:
  std::string TitleKey() const override { return "PuzzlePass3_Name"; }
};
