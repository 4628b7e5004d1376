#pragma once
// The worn and unlocked clothes of every dressable character, the level clothes the player has tapped,
// the pending dress-up tutorial and the save count (one record under "USER_ROLE_CLOTH_DATA_KEY"); the
// cloth index by "<character>_<cloth>"; the unlocks of level clothes as the main line passes their
// stages; the red point of the dress-up button; and the two server prefs items mirroring the worn and
// unlocked maps. Worn and unlocked clothes change only through this model. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/BaseModel.h"
#include "skins/ClothConfigVO.h"
#include "skins/EClothType.h"
#include "skins/RoleClothVO.h"

class ICharacterItem;

class RoleClothModel : public Orv::BaseModel {
 public:
  const std::string userRoleClothDataKey = "USER_ROLE_CLOTH_DATA_KEY";
  const std::string m_UnlockClothDicKey = "m_UnlockClothDicKey";
  const std::string m_CurrentRoleClothDicKey = "m_CurrentRoleClothDicKey";
  static inline int32_t CurrentCharacterID = 1;

  // A new empty record replaced by the saved one when there is one; then the cloth index.
  void InitModel() override;
  // Rebuilds the cloth index from "ClothConfig" in table order; of two rows of the same character and
  // id the first stays.
  void UpdateAllCloth();

  static std::string ChaID_ClothID_Key(int32_t chaID, int32_t clothID);
  // The cloth of that character and id, or null (the index is built on first use).
  const ClothConfigVO* GetClothBy_ChaID_ClothID(int32_t chaID, int32_t clothID);
  // The indexed rows in table order (duplicates left out).
  const std::vector<ClothConfigVO>& AllCloth();

  // The character's stored worn clothes themselves: a change made to them changes the record. A character
  // without stored clothes gets an empty map that is not stored (emptied again by the next such call).
  RoleClothMap& GetRoleClothData(int32_t characterID);
  const RoleClothMap& GetRoleClothData(int32_t characterID) const;
  // The stored worn clothes when they hold anything, else the character's default clothes.
  RoleClothMap GetRoleCurWearCloth(const ICharacterItem* characterItem) const;
  // Puts one cloth on with the suit rule (a suit takes off top and bottom; a top or bottom takes off
  // the suit and brings back the default other half), unlocks it, saves and uploads. A top or bottom
  // over a suit is refused (nothing changes) when the defaults lack the other half.
  void SwitchCloth(const ICharacterItem* characterItem, EClothType clothType, int32_t clothID);
  // Adds the cloth to the character's unlocked list (once), saves, uploads and reports the count of
  // unlocked non-free clothes as an attribution milestone.
  void UnlockRothCloth(int32_t characterID, int32_t clothID);
  // Listed as unlocked, or a free cloth (source type 0) of the table.
  bool IsUnlockOfCloth(int32_t characterID, int32_t clothID);
  void SaveClothData();
  // One more saved dress-up, reported as an attribution milestone.
  void SaveClothFirebaseEvent();

  // Whether the character is dressed as an avatar: its row exists and names default clothes.
  static bool CharacterCanChangeCloth(int32_t characterID);
  static bool CharacterCanChangeCloth(const ICharacterItem* row);

  void UploadCurrentRoleClothToServer();
  void UploadUnlockClothToServer();
  // Takes the server prefs items for whichever local map is empty; local data with any character
  // stays. Nothing is written until the next save.
  void SyncServerRoleCloth();

  // Unlocks the level clothes whose stage the main line has passed and, on the results screen,
  // announces a bought cloth that the won stage made buyable; the icon of the cloth to show ("" for
  // none), the later in table order winning and an unlock before an announcement.
  std::string PassLevelUnlockCloth(bool isSuccessView);
  // The same step, giving the picked cloth itself (null for none): the results screen tells an unlocked
  // cloth from one only put on sale by it.
  const ClothConfigVO* PassLevelPickCloth(bool isSuccessView);
  // Raises the dress-up tutorial while it is pending and a cloth is picked for it.
  void ChangeClothGuide();
  // The dress-up button's red point: an unlocked level cloth or a reached bought cloth not yet tapped.
  bool JudgeHasNewLevelCloth();
  bool IsNewLevelCloth(const ClothConfigVO& cloth);
  void ClickNewLevelCloth(const ClothConfigVO& cloth);

  // The debug reset: a new empty record, saved.
  void Debug_ClearRoleCloth();

  RoleClothVO m_roleClothVO;

 private:
  // Takes the type off the character's worn map, when both exist.
  void PutOffCloth(int32_t characterID, EClothType clothType);
  // Sets the type to the cloth on the character's worn map (adding the type), when the map exists.
  void PutOnCloth(int32_t characterID, EClothType clothType, int32_t clothID);
  // The main line's next stage to play; 0 without a main-line record.
  static int32_t MainLineStage();
  bool IsClicked(const std::string& key) const;
  static bool GuideDone();

  RoleClothMap m_unstoredWorn;
  std::vector<ClothConfigVO> m_allClothList;
  std::unordered_map<std::string, size_t> m_allClothDic;
  bool clothIndexed_ = false;
};
