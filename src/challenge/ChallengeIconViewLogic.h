#pragma once
// A level icon on a version-1 map page: three star slots (four on a hard level, the fourth a special
// star), each won star with its own burst. It takes no part in page turns: the version-1 pages scroll.
#include "challenge/ChallengeMapIcon.h"
#include "engine/scene/MathTypes.h"

class ChallengeLevelViewLogic;

class ChallengeIconViewLogic : public ChallengeMapIcon<ChallengeIconViewLogic, ChallengeLevelViewLogic> {
  using Base = ChallengeMapIcon<ChallengeIconViewLogic, ChallengeLevelViewLogic>;
  friend Base;

 public:
  static constexpr const char* kStar = "ui_challenge_star_small";
  static constexpr const char* kStarSlot = "ui_challenge_star_small_slot";
  static constexpr const char* kSpecialStar = "ui_challenge_star_gold_small";
  static constexpr const char* kCurrentEffect = "ChallengeIcon_effect";
  static constexpr const char* kLockEffect = "Effect_ui_lock";
  static constexpr const char* kUnlockClip = "Effect_ui_lock_ani";
  static constexpr const char* kStarEffect = "ChallengeIcon_Star1Effect";
  static constexpr const char* kSpecialStarEffect = "ChallengeIcon_Star1Effect_red";
  // The first icon leads the guide until both challenge guides are done.
  static constexpr const char* kGuideKey = "Guide_5_019";
  static constexpr const char* kScheduleKey = "ChallengeIcon";
  static constexpr engine::Vector3 kCurrentEffectAt{0, 0, 0};
  static constexpr engine::Vector3 kStarEffectAt{0, 0, 0};
  static constexpr float kUnlockWait = 0;
  // The slots about to fill are reset without taking the slot sprite's size.
  static constexpr bool kSlotKeepsSize = true;

  // The sprite of a won star in a slot (the fourth is the special one), and its burst.
  static const char* WonStar(int index) { return index == 3 ? kSpecialStar : kStar; }
  static const char* StarEffect(int index) { return index == 3 ? kSpecialStarEffect : kStarEffect; }

  YELVO_NO_FIELDS(ChallengeIconViewLogic, Base)

 private:
  void OnUnlockStart(float) {}
  void OnUnlockEnd() {}
};

extern template class ChallengeMapIcon<ChallengeIconViewLogic, ChallengeLevelViewLogic>;
