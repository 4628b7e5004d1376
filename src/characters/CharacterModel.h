#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/BaseModel.h"

// The model of the saved state of the town's characters. For now it keeps the transforms the stories
// store (not saved yet) and notes its calls in Orv::CallTrace ("CharacterModel.InitModel",
// "CharacterModel.SaveDirty", "CharacterModel.SetChaTransform 89"); it grows with its feature.
class CharacterModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // Saves every character record changed since its last save (none yet) and clears the change list.
  void SaveDirty();

  struct ChaTransform {
    float x = 0;
    float y = 0;
    float angle = 0;
  };
  // The character's saved position and angle, marked for saving (2 stands for 89).
  void SetChaTransform(int32_t id, float x, float y, float angle);
  std::map<int32_t, ChaTransform> chaTransforms;
  // Replaces every character's saved state by a fresh one and saves all; noted in Orv::CallTrace
  // ("CharacterModel.ClearAll") until the characters come.
  void ClearAll();

  // The character's saved AI file and whether the town shows it; noted ("CharacterModel.SetChaAiId 8
  // <ai>", "CharacterModel.SetChaShowing 8 0") and kept until the character records are saved.
  void SetChaAiId(int32_t id, const std::string& aiId);
  void SetChaShowing(int32_t id, bool showing);
  std::map<int32_t, std::string> chaAiIds;
  std::map<int32_t, bool> chaShowing;
  // The rest of a character's saved record, written by the legacy story commands and noted
  // ("CharacterModel.SetChaSkinId 8 3", …); kept until the character records are saved (2 stands for 89).
  void SetChaPosition(int32_t id, float x, float y);
  void SetChaAngle(int32_t id, float angle);
  void SetChaSkinId(int32_t id, int32_t skinId);
  void SetChaWaitId(int32_t id, int32_t waitId);
  void SetChaWalkId(int32_t id, int32_t walkId);
  std::map<int32_t, int32_t> chaSkinIds;
  std::map<int32_t, int32_t> chaWaitIds;
  std::map<int32_t, int32_t> chaWalkIds;
};
