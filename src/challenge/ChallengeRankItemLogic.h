#pragma once
// One cell of the challenge level's rank list: the place (a medal picture for places 1 to 3, the number
// from 4 on), the portrait on its background, the name and the current score; the player's own row
// takes its own decoration and colour.
#include "challenge/ChallengeRankVO.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/IListItem.h"

class EnterChallengeAlertViewLogic;

class ChallengeRankItemLogic : public engine::Component,
                               public Orv::IListItem<ChallengeRankVO, engine::Handle<EnterChallengeAlertViewLogic>> {
 public:
  static constexpr engine::Color kSelfColour{64 / 255.0f, 129 / 255.0f, 189 / 255.0f, 1};
  static constexpr engine::Color kOtherColour{162 / 255.0f, 91 / 255.0f, 65 / 255.0f, 1};

  engine::Handle<engine::GameObject> SelfBg, OtherBg;
  engine::Handle<engine::Image> RankImage, HeadImage, HeadBg;
  engine::Handle<engine::Text> RankText, NameText, ScoreText;

  // The sprite of a place with a medal; empty from place 4 on.
  static const char* MedalOf(int rank);
  void Init() override;

  YELVO_FIELDS(ChallengeRankItemLogic, engine::Component, SelfBg, OtherBg, RankImage, HeadImage, HeadBg, RankText, NameText,
               ScoreText)
};
