#pragma once
#include "core/BaseModel.h"

// The model of the saved state of the town's characters. For now it holds nothing yet and notes its calls
// in Orv::CallTrace ("CharacterModel.InitModel", "CharacterModel.SaveDirty"); it grows with its feature.
class CharacterModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // Saves every character record changed since its last save (none yet) and clears the change list.
  void SaveDirty();
  // Replaces every character's saved state by a fresh one and saves all; noted in Orv::CallTrace
  // ("CharacterModel.ClearAll") until the characters come.
  void ClearAll();
};
