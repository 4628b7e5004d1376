#pragma once
// An empty scene component that test scenes carry as a marker.
#include "engine/scene/Component.h"

class ScenenTest : public engine::Component {
 public:
  YELVO_NO_FIELDS(ScenenTest, engine::Component)
};
