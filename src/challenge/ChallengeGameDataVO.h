#pragma once
#include "player/GameDataVO.h"

// The challenge line's progress record: a level progress record with nothing added.
class ChallengeGameDataVO : public Orv::GameDataVO {
 public:
  YELVO_NO_FIELDS(ChallengeGameDataVO, Orv::GameDataVO)
};
