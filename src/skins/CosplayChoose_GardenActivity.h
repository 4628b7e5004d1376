#pragma once
// The chooser of the events' reward screens (garden, season pass, slot machine, month card): on confirm
// it hides at once and closes half a second later; its close callback runs however it ended.
#include "skins/CosplayChoose_Ranking.h"

class CosplayChoose_GardenActivity : public CosplayChoose_Ranking {
 public:
  static constexpr float kConfirmWait = 0.5f;
  float prosperityNum = 0;

  void OnExit() override;
  float DoOkLogic() override;
};
