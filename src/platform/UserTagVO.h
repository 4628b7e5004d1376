/*
 * A plain saved record without logic: the initial values describe a new player, and the field list
 * at the end names every data member, so a new member belongs in both places.
 */
#pragma once
// The player's segmentation tags and their counters, saved under "USER_TAG_KEY".
#include <string>

#include "core/BaseVO.h"

class UserTagVO : public Orv::BaseVO {
 public:
  bool setDeeplink = false;
  bool setOnelink = false;
  // Source and switched tag both start at "natural", so a new record's effective tag is "natural".
  std::string sourceTag = "natural";
  std::string switchTag = "natural";
  std::string passStageTag;
  int32_t passStageTag_passNum = 0;
  int32_t passStageTag_fastPassNum = 0;
  std::string cosplayTag;
  int32_t cosplayTag_buyNum = 0;
  int32_t sectionVideoNum = 0;
  int32_t videoNum = 0;
  double userAmount = 0;
  bool setUserPropertySourceTag = false;

  YELVO_FIELDS(UserTagVO, Orv::BaseVO, setDeeplink, setOnelink, sourceTag, switchTag, passStageTag,
               passStageTag_passNum, passStageTag_fastPassNum, cosplayTag, cosplayTag_buyNum, sectionVideoNum, videoNum,
               userAmount, setUserPropertySourceTag)
};
