#pragma once
#include "core/BaseModel.h"

// The model of the dice board's gift offers. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("RichManGiftModel.InitModel"); it grows with its feature.
class RichManGiftModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
