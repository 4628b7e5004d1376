#pragma once
// The challenge panel's holder of its scene objects, for now the three that the level screen's element
// flights aim at: the time and step counters and the dish picture. The panel itself (made at entry
// from the layout "ChallengeUI") and its other parts come with the challenge panel.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

class ChallengeUI : public engine::Component {
 public:
  engine::Handle<engine::Transform> StepLimitObj;
  engine::Handle<engine::Transform> TimeLimitObj;
  engine::Handle<engine::Transform> ChallengeCookImg;

  YELVO_FIELDS(ChallengeUI, engine::Component, StepLimitObj, TimeLimitObj, ChallengeCookImg)
};
