#pragma once
// The area decoration line: the area whose two boxes are current and the boxes claimed in it, with the
// reward rows of the table grouped by player tag. Only cAreaID and rewardPro are saved
// ("COSPLAY_REWARD_DATA").
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "skins/CosplayRewardVO.h"

class CosplayRewardDataVO : public Orv::BaseVO {
 public:
  int32_t cAreaID = 1;
  std::string rewardPro;  // claimed box numbers of the current area, joined by ";"
  // Every table row by the number of its tag, in table order within a tag.
  std::map<int, std::vector<CosplayRewardVO>> cosplayRewardDic;
  // The rows of the player's current tag; none when that tag has no rows.
  std::optional<std::vector<CosplayRewardVO>> curCosplayRewardList;
  int userTag = 0;

  // Groups the rows of "CosplayReward" and selects the current tag's list.
  CosplayRewardDataVO();

  const CosplayRewardVO* GetCosplayRewardVOByAreaId(int areaId) const;
  std::vector<std::string> GetReward() const;
  bool IsGotted(int box) const;
  // Marks a box claimed; the second claimed box of an area moves the line to the next area.
  void AddReward(int box);
  void AddArea();
  // The full progress of the current list's areas below the given one.
  int TotalPreMaxPro(int areaId) const;
  // Re-selects the current tag's rows from the player's tag; a tag text that reads as no tag keeps them.
  void SwitchCosplayRewardVOByUserTag();

  YELVO_FIELDS(CosplayRewardDataVO, Orv::BaseVO, cAreaID, rewardPro)
};
