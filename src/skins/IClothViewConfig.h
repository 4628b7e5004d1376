#pragma once
// A row of the dress-up view table "ClothViewConfig", keyed by characterID: the character's place in
// the dress-up screen's paging, its idle clip and the clips it plays now and then on the stage, and its
// gender (which picks the screen's background).
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IClothViewConfig {
 public:
  int32_t characterID = 1;
  int32_t order = 1;
  std::string idleAni;
  std::string randomAni;  // clip names joined by '|'
  int32_t gender = 0;

  // One of the random clips, chosen uniformly; `randomAni` itself when it names fewer than two.
  std::string GetRandomAni() const;

  YELVO_RECORD(IClothViewConfig, characterID, order, idleAni, randomAni, gender)
};
