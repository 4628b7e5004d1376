#pragma once
// A row of the area completion table "AreaComplete", keyed by taskId: the pictures shown when the task
// finishes an area. isPlay is set in memory once shown (not saved).
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IAreaComplete {
 public:
  int32_t id = 0;
  int32_t taskId = 0;
  std::string mainImg;
  std::string characterImg;
  bool isPlay = false;

  YELVO_RECORD(IAreaComplete, id, taskId, mainImg, characterImg, isPlay)
};
