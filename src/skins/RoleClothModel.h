#pragma once
#include "core/CallTrace.h"
#include "core/BaseModel.h"

#include <string>

class ICharacterItem;

// The model of the worn and unlocked clothes of characters. For now it holds nothing yet and notes its
// calls in Orv::CallTrace ("RoleClothModel.InitModel", "RoleClothModel.PassLevelUnlockCloth(<flag>)");
// it grows with its feature.
class RoleClothModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // Unlocks the clothes due for the levels passed so far; the text names what was unlocked ("" for
  // nothing, always for now).
  std::string PassLevelUnlockCloth(bool isSuccessView);
  // Whether clothes unlocked by levels wait to be seen (settable until the feature comes).
  bool newLevelCloth = false;
  bool JudgeHasNewLevelCloth() const { return newLevelCloth; }
  // Starts the dress-up tutorial when it is due; for now noted in Orv::CallTrace ("RoleClothModel.ChangeClothGuide").
  void ChangeClothGuide();
 public:
  // Whether the character is dressed as an avatar: its row exists and names default clothes. No side effect.
  static bool CharacterCanChangeCloth(const ICharacterItem* row);
  // The clothes from the server prefs; noted in Orv::CallTrace until the dress-up comes.
  void SyncServerRoleCloth() { Orv::CallTrace::Record("RoleClothModel.SyncServerRoleCloth"); }
};
