#pragma once
// Scales a background by the screen fitting's screen-to-design scale, once, when it starts.
#include "engine/scene/Component.h"

namespace Orv {

class FixBackground : public engine::Component {
 public:
  void adjustScale();

  YELVO_NO_FIELDS(FixBackground, engine::Component)

 protected:
  void Start() override { adjustScale(); }
};

}  // namespace Orv
