#pragma once
// The saved record of one character, stored as JSON under "character_key_" + its id. Only the figure and
// the prop read `waitId` and `walkId` back when they are built; the rest is kept for the record.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "engine/scene/MathTypes.h"

class CharacterVO : public Orv::BaseVO {
 public:
  bool isLeading = true;
  bool isShowing = false;
  std::string aiId;              // the story AI asset it walks with; empty = none
  engine::Vector3 chaPos{0, 0, 0};  // x, y on the town map; z the facing in degrees
  int32_t skinId = -1;
  int32_t waitId = -1;  // -1 = the row's own wait clip
  int32_t walkId = -1;
  std::vector<int32_t> encourageAction;

  YELVO_FIELDS(CharacterVO, Orv::BaseVO, isLeading, isShowing, aiId, chaPos, skinId, waitId, walkId, encourageAction)
};
