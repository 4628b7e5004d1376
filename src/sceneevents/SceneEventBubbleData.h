#pragma once
// What a scene-event bubble shows: 0 an event or finish bubble (its area), 1 a sub-event bubble (its live
// sub-event); and the way point it floats over.
#include <cstdint>
#include <memory>

#include "ui/ViewData.h"

class CookieSenceSubEvent;
class ITownMapPathPoint;

class SceneEventBubbleData : public Orv::ViewData {
 public:
  int32_t SceneEventType = 0;
  int32_t AreaId = 0;
  const ITownMapPathPoint* TownPoint = nullptr;
  std::shared_ptr<CookieSenceSubEvent> SubEvent;
};
