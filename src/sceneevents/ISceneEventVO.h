#pragma once
// A row of the scene event table "SceneEvent". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class ISceneEventVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(ISceneEventVO, id)
};
