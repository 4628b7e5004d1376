#pragma once
// A row of the recipe table "CookBook", keyed by ID: the recipe's picture, quality, source, up to three
// ingredients, its book tab, an optional period, what making it brings (a slot build, a story, an album
// character, a dish prop) and its prices. The period stamps and the ingredient and order-reward lists
// are derived on first use and kept in the row (the table owns its rows for the whole run).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"
#include "player/ItemVO.h"

enum class CookBookSource : int32_t { SOURCE_TASK = 1, SOURCE_MAIN_LEVEL = 2, SOURCE_CHALLENGE_LEVEL = 3, SOURCE_ACTIVITY = 4 };

class ICookBookVO {
 public:
  int32_t ID = 0;
  std::string EnName;  // text key of the name; the text layer puts the name in its place
  std::string PicName;
  int32_t Quality = 0;  // 1 to 4 shown as c, b, a, s
  int32_t Source = 0;   // CookBookSource
  int32_t SourceNumber = 0;
  std::string Description;  // text key; its first "{#n}" shows Prosperity
  int32_t FoodID1 = 0, FoodNum1 = 0, FoodID2 = 0, FoodNum2 = 0, FoodID3 = 0, FoodNum3 = 0;
  int32_t Type = 0;  // book tab: 1 normal, 2 special
  std::string StartTime, EndTime;  // "yyyyMMdd[HH[mm[ss]]]", empty when not time-limited
  int32_t AddNPC = 0;
  int32_t BuildID = 0;
  int32_t StoryID = 0;
  int32_t RoleID = 0;
  int32_t RewardGold = 0;
  int32_t Price = 0;
  int32_t OrderCost = 0;
  std::string OrderReward;  // "id,num|id,num"
  int32_t CookTime = 0;
  int32_t ProsperityReward = 0;
  int32_t CharacterID = 0;
  int32_t IsShow = 0;
  int32_t Prosperity = 0;

  // Seconds since 1970 of StartTime / EndTime (0 for an empty text; a text in no known form reads as
  // now). Computed on first use; a cached 0 is computed again.
  int64_t StartTimestamp() const;
  int64_t EndTimestamp() const;
  // The ingredients whose id and count are both above 0, in column order.
  const std::vector<ItemVO>& FoodList() const;
  // OrderReward's pairs; parts that are not exactly two numbers are skipped.
  const std::vector<ItemVO>& OrderRewardList() const;
  std::vector<ItemVO> GetFoodList() const;
  std::vector<ItemVO> GetOrderReward() const;
  // The recipe is special: it has a period or sits on the special tab.
  bool IsSpecial() const { return !StartTime.empty() || !EndTime.empty() || Type == 2; }
  bool IsHighQuality() const { return Quality == 3 || Quality == 4; }

  static std::string GetSourceName(int32_t source);
  static std::string GetIconBgByQuality(int32_t type);
  static std::string GetQualityIconByQuality(int32_t quality);
  static std::string GetLightIconByQuality(int32_t quality);
  static engine::Color GetOutlineColorByQuality(int32_t quality);
  static engine::Color GetShadowColorByQuality(int32_t quality);

  YELVO_RECORD(ICookBookVO, ID, EnName, PicName, Quality, Source, SourceNumber, Description, FoodID1, FoodNum1, FoodID2,
               FoodNum2, FoodID3, FoodNum3, Type, StartTime, EndTime, AddNPC, BuildID, StoryID, RoleID, RewardGold, Price,
               OrderCost, OrderReward, CookTime, ProsperityReward, CharacterID, IsShow, Prosperity)

 private:
  // 64-bit: a period may end after 2038.
  mutable int64_t m_StartTimestamp = 0, m_EndTimestamp = 0;
  mutable bool foodListBuilt_ = false, orderRewardBuilt_ = false;
  mutable std::vector<ItemVO> foodList, orderRewardList;
};
