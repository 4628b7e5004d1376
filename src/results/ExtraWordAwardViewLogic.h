#pragma once
// The extra-word reward pop-up: a box flies in and opens, its reward shows, and the player claims it
// or doubles it with a rewarded video. A claim grants the reward, moves to the next tier and empties
// the count, saved at once, before any animation. It opens only for a valid tier of "ExtraWordReward"
// (a target above 0 and a reward with an amount above 0), so a broken constant never pays nothing
// while moving the box on, nor opens on every word. The level's input is banned while it shows, until
// its panel has faded out after a claim (the coins may still be flying) or it closes.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/GameDataVO.h"
#include "results/ExtraWordAwardViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"

class ExtraWordAwardViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Results/ExtraWordAwardView")

  struct Tier {
    int boxes = 0;
    int target = 0;
    ItemVO reward;
  };
  // The tier for the claimed-box number; none when the constant is missing or the tier is not valid.
  static std::optional<Tier> ValidTier(int rewardNum);
  // Opens the pop-up when the record's count has reached its target and the tier is valid (not while
  // the level robot runs). True when it opened.
  static bool TryOpen(const Orv::GameDataVO& record);

  engine::Handle<engine::Image> GrayBg, ContentBg, awardIcon;
  engine::Handle<engine::GameObject> boxNode, awardContent, awardParent, EffectBig, TargetPos;
  engine::Handle<engine::Text> awardText, claimText1, claimText2, doubleText;
  engine::Handle<engine::Button> claimBlueButton, claimGreenButton, doubleButton;
  engine::Handle<engine::Animation> BoxOpenAnim, TextReward, LightAnim;
  // Clips of TextReward, by name: the reward text comes in, idles, and goes when claimed.
  std::string RewardBeginClip, RewardIdleClip, RewardOverClip;
  std::shared_ptr<ExtraWordAwardViewData> Data;
  bool IsGetReward = false;
  int RewardCoinNum = 0;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  bool OnBackPressed() override { return true; }
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnClickClaim();
  void OnClickDouble();
  void OnLookAd();

  YELVO_FIELDS(ExtraWordAwardViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, awardIcon, boxNode, awardContent,
               awardParent, EffectBig, TargetPos, awardText, claimText1, claimText2, doubleText, claimBlueButton,
               claimGreenButton, doubleButton, BoxOpenAnim, TextReward, LightAnim, RewardBeginClip, RewardIdleClip,
               RewardOverClip)

 private:
  void Claim(bool doubled);
  // The reward's icon and amount and the double button go with the pop-up.
  void ClearUp();
  void PlayEnterAnim();
  // The claim and double buttons fade in, each clickable when its fade ends; the double button pulses.
  void ShowButtons();
  void After(float seconds, const char* key, std::function<void()> fn);
  void Fade(float to, float seconds, engine::Action done);
  // The panel, its reward and its dim have faded out after a claim: the level's input comes back.
  void PanelGone();
  // Lifts the level's input ban this pop-up raised, once.
  void LiftBan();
  bool banned_ = false;
};
