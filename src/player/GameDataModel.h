#pragma once
#include "core/BaseModel.h"

// The model of the word-level progress of each level line. For now it holds nothing yet and notes its
// start-up in Orv::CallTrace ("GameDataModel.InitModel"); it grows with its feature.
class GameDataModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
