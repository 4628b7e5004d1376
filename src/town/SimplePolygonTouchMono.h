#pragma once
// A plain tap target of the town: the lock sign of a locked area (or an event building, an animal). A tap
// (press, then release) raises SCENE_CLICK_EVENT with the target. areaID is the area's MapPartName;
// saveTKV is the object holding the sign's label (its first active 3D text shows the lock text).
#include <cstdint>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "town/PolygonTouchMono.h"

class SimplePolygonTouchMono : public PolygonTouchMono {
 public:
  int32_t areaID = 0;
  engine::Handle<engine::GameObject> saveTKV;

  void OnTouchDown() override { isSelected = true; }
  void OnTouchUp() override;
  void OnTouchCancel() override { isSelected = false; }

  YELVO_FIELDS(SimplePolygonTouchMono, PolygonTouchMono, areaID, saveTKV)
};
