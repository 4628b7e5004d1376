#pragma once
// The furniture offer's saved record ("Furniture_Data_Key"): the moment the offer ends, in game-clock
// Unix seconds; -1 when there is no offer.
#include <cstdint>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"

class FurnitureModelDataVo : public Orv::BaseVO {
 public:
  int64_t furnitureGiftStartTime = -1;

  YELVO_FIELDS(FurnitureModelDataVo, Orv::BaseVO, furnitureGiftStartTime)
};
