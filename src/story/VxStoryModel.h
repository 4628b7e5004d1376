#pragma once
#include "core/BaseModel.h"

// The model of the story data: which cut-scenes have played. For now it holds nothing yet and notes its
// start-up in Orv::CallTrace ("VxStoryModel.InitModel"); it grows with its feature.
class VxStoryModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
