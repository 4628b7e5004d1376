#pragma once
// An image that fades in as another fades out: every frame SelfImage takes targetColor's red, green
// and blue with opacity 1 - TargetImage's opacity (stored in targetColor too).
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

class ReverseLetterAlpha : public engine::Component {
 public:
  engine::Handle<engine::Image> SelfImage;
  engine::Handle<engine::Image> TargetImage;
  engine::Color targetColor{1, 1, 1, 1};

  YELVO_FIELDS(ReverseLetterAlpha, engine::Component, TargetImage, targetColor)

 protected:
  void Start() override;
  void Update() override;
};
