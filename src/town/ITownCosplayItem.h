/*
 * A plain data row without behaviour: it adds the skin's own fields to those of IStoryBaseData and
 * hands them to the field macro.
 */
#pragma once
// A row of the per-town skin tables "Cosplay" + town id: id is the skin id, counted per slot from 1.
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

// The numbers are written out, so moving a name within the list doesn't change its value.
enum class CosplayConsumeType : int {
  CCT_NONE = 0, CCT_COIN = 1, CCT_MONEY = 2, CCT_ADVIDEO = 3, CCT_EXCHANGE = 4, CCT_PROSPEROUSLEVEL = 5,
  CCT_Halloween = 6, CCT_LEVEL = 7, CCT_TASK = 8, CCT_Star = 9, CCT_CHRISTMAS = 10, CCT_HANKSGIVING_Day = 11,
  CCT_PuzzlePass = 12, CCT_Easter = 13,
};
enum class CosplayTagType : int { CTT_NONE = 0, CTT_NEW = 1 };

class ITownCosplayItem : public IStoryBaseData {
 public:
  std::string des;
  // Skin ids start again at 1 for each slot, so a skin is identified by slotID and id together.
  int32_t slotID = 0;
  CosplayConsumeType consumeType = CosplayConsumeType::CCT_NONE;
  int32_t consumeNum = 0;
  int32_t prosperityReward = 0;
  std::string fileName;
  CosplayTagType tagType = CosplayTagType::CTT_NONE;
  int32_t cookbook = 0;
  // Starts at 1, unlike the other plain integers here, which start at 0.
  int32_t isShowNoOwn = 1;
  std::string exchangeIcon;

  YELVO_FIELDS(ITownCosplayItem, IStoryBaseData, des, slotID, consumeType, consumeNum, prosperityReward, fileName,
               tagType, cookbook, isShowNoOwn, exchangeIcon)
};
