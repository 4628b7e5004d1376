#pragma once
#include "core/BaseModel.h"

// The model of the exchange event. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("ExchangeModel.InitModel"); it grows with its feature.
class ExchangeModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // While the event runs: its exchange item id and the per-stage item limits; otherwise 0, 0, 0. Until the
  // event comes the answer is the values set here (tests set them).
  void GetGameParams(int& itemId, int& minCount, int& maxCount) const {
    itemId = gameItemId;
    minCount = gameMinCount;
    maxCount = gameMaxCount;
  }
  int gameItemId = 0;
  int gameMinCount = 0;
  int gameMaxCount = 0;
};
