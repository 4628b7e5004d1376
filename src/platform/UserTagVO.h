#pragma once
// The player's segmentation tags. For now the two tags the constants read; the tag model adds the rest.
#include <string>

#include "core/BaseVO.h"

class UserTagVO : public Orv::BaseVO {
 public:
  std::string sourceTag = "natural";
  std::string switchTag = "natural";

  YELVO_FIELDS(UserTagVO, Orv::BaseVO, sourceTag, switchTag)
};
