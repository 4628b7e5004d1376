#pragma once
// The saved clothes record of every dressable character: what each one wears, what the player has
// unlocked for it, the level clothes already tapped, the pending dress-up tutorial and the save count.
// Saved as one JSON object under "USER_ROLE_CLOTH_DATA_KEY"; map keys are member names (character ids
// in decimal, clothing types by their names).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "skins/EClothType.h"

using RoleClothMap = std::map<EClothType, int32_t>;

class RoleClothVO : public Orv::BaseVO {
 public:
  std::map<int32_t, RoleClothMap> RoleClothDataDic;
  std::map<int32_t, std::vector<int32_t>> RoleUnlockClothDic;
  std::vector<std::string> ClickClothList;
  std::vector<int32_t> guideID;
  int32_t SaveClothCount = 0;

  std::string ToJson() const;
  // False (the record unchanged) for text that is not a JSON object; members of the wrong form are
  // skipped with a logged error.
  bool FromJson(const std::string& text);

  // The two maps alone, as the server prefs items hold them (compact JSON objects).
  static std::string WornToJson(const std::map<int32_t, RoleClothMap>& worn);
  static std::string UnlockedToJson(const std::map<int32_t, std::vector<int32_t>>& unlocked);
  static std::map<int32_t, RoleClothMap> WornFromJson(const std::string& text);
  static std::map<int32_t, std::vector<int32_t>> UnlockedFromJson(const std::string& text);
  // One outfit as an object of type names ({"Hair":3,"Top":12}) and back; unknown names are skipped.
  static std::string OutfitToJson(const RoleClothMap& outfit);
  static RoleClothMap OutfitFromJson(const std::string& text);
};

// "Hair", "Top" ... for a clothing type; "" for a number that is none.
const char* EClothTypeName(EClothType type);
// The type of that name; false when no type has it.
bool EClothTypeFromName(const std::string& name, EClothType& type);
