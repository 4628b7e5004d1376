#pragma once
// The challenge part of the results screen (layout "ChallengeUI_Success"): the medal rows (three medals,
// or four with a red one) and the level's challenge score. The results screen fills it.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class ChallengeUISuccess : public engine::Component {
 public:
  engine::Handle<engine::Transform> MedalParent_red, MedalParent;
  engine::Handle<engine::Text> ScoreLabel, ChallengeScoreText;

  YELVO_FIELDS(ChallengeUISuccess, engine::Component, MedalParent_red, MedalParent, ScoreLabel, ChallengeScoreText)
};
