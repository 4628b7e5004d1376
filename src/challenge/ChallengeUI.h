#pragma once
// The scene parts of the challenge panel (layout "ChallengeUI"), set in its layout; the level screen
// fills and animates them in challenge levels. When created it takes the rolling number of the step
// text and the rolling time of the time text where the layout leaves them unset.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/TimeAutoScrollNumber.h"
#include "ui/UIAutoScrollNumber.h"

class ChallengeUI : public engine::Component {
 public:
  engine::Handle<engine::Transform> ChallengeCollectParent_time;
  engine::Handle<engine::GameObject> ChallengeCollectObj_time;
  engine::Handle<engine::GameObject> ChallengeCollectItem;
  engine::Handle<engine::Transform> ChallengeCollectParent;
  engine::Handle<engine::GameObject> ChallengeCollectObj;
  engine::Handle<engine::GameObject> ScoreParticles;
  engine::Handle<engine::Text> BubbleScoreText;
  engine::Handle<engine::Text> ScoreTextLabel;
  engine::Handle<engine::Image> BarStarEffect;
  engine::Handle<engine::GameObject> ChallengeCookBubble;
  engine::Handle<engine::Image> ChallengeCookImg;
  engine::Handle<engine::Transform> ChallengeWaiterParent;
  engine::Handle<engine::GameObject> MedalItem;
  engine::Handle<engine::Transform> MedalParent;
  engine::Handle<engine::GameObject> StepLimitObj;
  engine::Handle<engine::Text> StepLimitText;
  engine::Handle<engine::GameObject> TimeLimitObj;
  engine::Handle<engine::Text> TimeLimitText;
  engine::Handle<engine::Text> ScoreText;
  engine::Handle<engine::Image> MedalBar;
  engine::Handle<Orv::UIAutoScrollNumber> StepScroller;
  engine::Handle<Orv::TimeAutoScrollNumber> TimeScroller;

  void Awake() override;

  YELVO_FIELDS(ChallengeUI, engine::Component, ChallengeCollectParent_time, ChallengeCollectObj_time,
               ChallengeCollectItem, ChallengeCollectParent, ChallengeCollectObj, ScoreParticles, BubbleScoreText,
               ScoreTextLabel, BarStarEffect, ChallengeCookBubble, ChallengeCookImg, ChallengeWaiterParent, MedalItem,
               MedalParent, StepLimitObj, StepLimitText, TimeLimitObj, TimeLimitText, ScoreText, MedalBar,
               StepScroller, TimeScroller)
};
