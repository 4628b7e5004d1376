#pragma once
#include "core/CallTrace.h"
#include "core/BaseModel.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <string>

#include "skins/ClothConfigVO.h"
#include "skins/EClothType.h"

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

  // The worn clothes of each character (character id -> cloth type -> cloth id). Not saved yet: the
  // dress-up screen that fills it comes with its feature.
  std::map<int32_t, std::map<EClothType, int32_t>> m_CurrentRoleClothDic;
  // A copy of the character's worn clothes; an empty map when none are kept.
  std::map<EClothType, int32_t> GetRoleClothData(int32_t characterID);
  // The debug reset: no worn or unlocked clothes of any character.
  void Debug_ClearRoleCloth() { m_CurrentRoleClothDic.clear(); Orv::CallTrace::Record("RoleClothModel.Debug_ClearRoleCloth"); }

  // Whether the character's cloth is unlocked. Only the clothes unlocked in this run count until the
  // dress-up's own record comes; each unlock is noted in Orv::CallTrace
  // ("RoleClothModel.UnlockRothCloth(<character>,<cloth>)").
  bool IsUnlockOfCloth(int32_t characterId, int32_t clothId) const {
    return m_UnlockedCloth.count({characterId, clothId}) != 0;
  }
  void UnlockRothCloth(int32_t characterId, int32_t clothId);

  // The cloth index key: "<character id>_<cloth id>".
  static std::string ChaID_ClothID_Key(int32_t chaID, int32_t clothID);
  // Fills the cloth index from the table "ClothConfig" in table order; of two rows of the same character
  // and id the first stays.
  void UpdateAllCloth();
  // The cloth of that character and id, or null (the index is filled on first use).
  const ClothConfigVO* GetClothBy_ChaID_ClothID(int32_t chaID, int32_t clothID);

 private:
  std::map<std::string, ClothConfigVO> m_allClothDic;
  bool clothIndexed_ = false;
  std::set<std::pair<int32_t, int32_t>> m_UnlockedCloth;  // (character id, cloth id)
};
