#pragma once
// What a character's scene-event bubble shows: the event kind, its restaurant area and way point. The
// live sub-event comes with the scene events.
#include <cstdint>

class SceneEventBubbleData {
 public:
  int32_t SceneEventType = 0;
  int32_t AreaId = 0;
  int32_t TownPointId = 0;
};
