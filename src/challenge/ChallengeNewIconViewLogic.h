#pragma once
// A level icon on a version-2 map page: medal slots, each won medal with the badge burst. Its state text
// is hidden while its lock opens; the page's path point to it plays meanwhile, and the icon takes part
// in page turns with its refresh clip.
#include "challenge/ChallengeMapIcon.h"
#include "challenge/IChallengeAnimation.h"
#include "engine/scene/MathTypes.h"

class ChallengeLevelNewViewLogic;

class ChallengeNewIconViewLogic : public ChallengeMapIcon<ChallengeNewIconViewLogic, ChallengeLevelNewViewLogic>,
                                  public IChallengeAnimation {
  using Base = ChallengeMapIcon<ChallengeNewIconViewLogic, ChallengeLevelNewViewLogic>;
  friend Base;

 public:
  static constexpr const char* kStar = "ui_challenge_new_badge_small";
  static constexpr const char* kStarSlot = "ui_challenge_new_badge_slot_small";
  static constexpr const char* kCurrentEffect = "ChallengeIcon_effect2";
  static constexpr const char* kLockEffect = "Effect_UI_lock3";
  static constexpr const char* kBadgeEffect = "ChallengeIcon_badge_effect";
  static constexpr const char* kUnlockClip = "Effect_UI_Unlock3_ani";
  static constexpr const char* kRefreshClip = "ChallengeLevel_RefreshTheLevel_ani";
  // The first icon leads the guide until both challenge guides are done.
  static constexpr const char* kGuideKey = "Guide_5_020";
  static constexpr const char* kScheduleKey = "ChallengeNewIcon";
  static constexpr engine::Vector3 kCurrentEffectAt{0, 10, 0};
  static constexpr engine::Vector3 kStarEffectAt{2, 0, 0};
  // The lock opens a second after the medals and the path point.
  static constexpr float kUnlockWait = 1.0f;
  static constexpr bool kSlotKeepsSize = false;

  static const char* WonStar(int) { return kStar; }
  static const char* StarEffect(int) { return kBadgeEffect; }

  engine::Handle<engine::Animation> IconRefreshAnim;

  void PlayRefreshAnim(float delay) override;

  YELVO_FIELDS(ChallengeNewIconViewLogic, Base, IconRefreshAnim)

 private:
  void OnUnlockStart(float wait);
  void OnUnlockEnd() { ShowStateText(); }
};

extern template class ChallengeMapIcon<ChallengeNewIconViewLogic, ChallengeLevelNewViewLogic>;
