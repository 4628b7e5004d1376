#pragma once
// The base of every touchable town object. Its picking (polygons, layers, taps) comes with the town's
// touch picker; for now it is the component the loader finds.
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

class PolygonTouchMono : public engine::Component {
 public:
  YELVO_NO_FIELDS(PolygonTouchMono, engine::Component)
};
