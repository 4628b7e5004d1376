#pragma once
#include "core/BaseModel.h"

// The model of the stories of the town's NPCs. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("NPCStoryModel.InitModel"); it grows with its feature.
class NPCStoryModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
