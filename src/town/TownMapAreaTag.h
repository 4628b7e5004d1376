#pragma once
// On objects of a big-map template that stand in for a still locked area (a placeholder, a sign): they
// are switched off when that area opens.
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "town/MapPartName.h"

class TownMapAreaTag : public engine::Component {
 public:
  ::MapPartName MapPartName = ::MapPartName::None;
  YELVO_FIELDS(TownMapAreaTag, engine::Component, MapPartName)
};
