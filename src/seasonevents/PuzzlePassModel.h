#pragma once
#include "core/BaseModel.h"

// The model of the season pass. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("PuzzlePassModel.InitModel"); it grows with its feature.
class PuzzlePassModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
