#pragma once
// A row of the scene sub-event table "SceneSubEvent", keyed by type. For now it holds the fields the
// core services read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class ISceneSubEventVO {
 public:
  int32_t type = 0;
  int32_t action = 0;  // the event waiter's NpcActionList action type when it finishes the sub-event

  YELVO_RECORD(ISceneSubEventVO, type, action)
};
