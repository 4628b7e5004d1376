#pragma once
// Lets particle effects show inside a UI panel: placed on a panel with an image, disabled in the
// layout and enabled by the view that needs it (the item alert's particle cover). In its present form
// it only marks the panel; the mask it builds from the panel's image comes with the particle drawing.
#include "engine/scene/Component.h"

namespace Orv {

class UIParticleDepthObject : public engine::Component {
 public:
  YELVO_NO_FIELDS(UIParticleDepthObject, engine::Component)
};

}  // namespace Orv
