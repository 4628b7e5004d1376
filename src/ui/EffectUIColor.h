#pragma once
// Copies the image's own colour into its material's "_Color" (the colour tweens and clips move the
// image colour; the effect shader reads the material), on every fixed physics step. `speed` is kept
// for the layouts.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Orv {

class EffectUIColor : public engine::Component {
 public:
  engine::Handle<engine::Image> image;
  std::string speed = "_Speed_x";

  YELVO_FIELDS(EffectUIColor, engine::Component, image, speed)

 protected:
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace Orv
