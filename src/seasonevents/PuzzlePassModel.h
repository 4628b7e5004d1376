#pragma once
#include "core/BaseModel.h"

// The model of the season pass. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("PuzzlePassModel.InitModel"); it grows with its feature.
class PuzzlePassModel : public Orv::BaseModel {
 public:
  void InitModel() override;
 public:
  // Answers for the home pop-up queue and icons (settable until the pass comes); the calls are noted in
  // Orv::CallTrace.
  int64_t countDownTime = 0;
  int64_t GetCountDownTime(int status) const { return (void)status, countDownTime; }
  void OpenPuzzlePassActivityLogic();
  void ShowPuzzlePassView();
};
