#pragma once
// A row of the NPC table "NpcList": the body's character, the role (numbered as CharacterAiType), the
// unlock rule (1 story, 2 recipe, 4 main-line level; other types only by hiring), the town map it
// belongs to (0 both), served areas, hunger bounds, foods, eating time, lines and the staff bonus.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class INpcItem : public IStoryBaseData {
 public:
  int32_t CharacterID = 0;
  int32_t occupationType = 0;
  std::string occupationName;
  int32_t unlockType = 0;
  int32_t unlockID = 0;
  int32_t rangeID = 0;
  std::string serverID;  // area ids joined by ","
  std::string hunger;    // "low,high"
  std::string patience;
  std::string food;  // recipe ids joined by ","; a non-empty list makes a guest special
  int32_t eatTime = 0;
  int32_t conversation = 0;
  int32_t spirit = 0;
  int32_t hunger1 = 0;  // a wandering guest at or below this goes to eat
  int32_t hunger2 = 0;
  int32_t patience1 = 0;
  int32_t dialogue1 = 0, dialogue2 = 0, dialogue3 = 0, dialogue4 = 0, dialogue5 = 0, dialogue6 = 0;
  int32_t canQuiz = 0;
  std::string PicPortrait;
  int32_t buffTime = 0;
  int32_t Level = 1;

  // serverID and food as numbers, parsed on first read; a part that is no integer is skipped with a warning.
  const std::vector<int32_t>& ServerIdList() const;
  const std::vector<int32_t>& FoodList() const;
  bool IsCanQuiz() const { return canQuiz == 1; }

  YELVO_FIELDS(INpcItem, IStoryBaseData, CharacterID, occupationType, occupationName, unlockType, unlockID, rangeID,
               serverID, hunger, patience, food, eatTime, conversation, spirit, hunger1, hunger2, patience1, dialogue1,
               dialogue2, dialogue3, dialogue4, dialogue5, dialogue6, canQuiz, PicPortrait, buffTime, Level)

  // Comma-separated decimal integers; the row and column name the warning for a bad part.
  static std::vector<int32_t> ParseIdList(const std::string& text, int rowId, const char* column);

 private:
  mutable bool serverParsed_ = false, foodParsed_ = false;
  mutable std::vector<int32_t> serverIdList, foodList;
};
