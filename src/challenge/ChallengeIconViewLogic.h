#pragma once
// A level icon on a version-1 map page: locked, the level to play next (with its marking effect) or
// complete, with three star slots (four on a hard level, the fourth a special star). The icon of the
// level just finished adds its new stars one by one; the icon of the level it unlocked waits for them,
// then opens its lock. Both consume the model's flags, so each plays once. It takes no part in page
// turns: the version-1 pages scroll.
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ChallengeLevelModel;
class ChallengeLevelViewLogic;
class GameCsvData;

class ChallengeIconViewLogic : public engine::Component {
 public:
  static constexpr float kMedalDelay = 0.7f;
  static constexpr float kMedalStep = 0.83f;
  static constexpr float kUnlockSwap = 0.3f;
  static constexpr float kUnlockFade = 0.3f;
  static constexpr const char* kStar = "ui_challenge_star_small";
  static constexpr const char* kStarSlot = "ui_challenge_star_small_slot";
  static constexpr const char* kSpecialStar = "ui_challenge_star_gold_small";
  static constexpr const char* kCurrentEffect = "ChallengeIcon_effect";
  static constexpr const char* kLockEffect = "Effect_ui_lock";
  static constexpr const char* kUnlockClip = "Effect_ui_lock_ani";
  static constexpr const char* kStarEffect = "ChallengeIcon_Star1Effect";
  static constexpr const char* kSpecialStarEffect = "ChallengeIcon_Star1Effect_red";

  // Shared by the icons of the map: the star animation's length, read and reset by the next unlock.
  static float unlockDuration;

  engine::Handle<engine::Button> LevelButton;
  engine::Handle<engine::Image> LevelItemBg, StarIcon1, StarIcon2, StarIcon3, StarIcon4;
  engine::Handle<engine::GameObject> LockImage, StarNode, LockEffectParent, CurrentEffectParent;
  engine::Handle<engine::Text> LevelNDoingText, LevelNCompleteText, LevelHCompleteText;
  engine::Handle<engine::CanvasGroup> ItemNode;

  std::shared_ptr<GameCsvData> data;
  engine::Handle<ChallengeLevelViewLogic> parentLogic;
  ChallengeLevelModel* challengeModel = nullptr;
  std::string iconBgName = "ui_challenge_complete";
  engine::Handle<engine::GameObject> currentEffect;
  engine::Handle<engine::Animation> lockAnimation;
  engine::Handle<engine::GameObject> lockEffect;
  int currentIndex = -1, maxIndex = -1;

  void Init();
  void OnItemClick();
  // The marking of the level to play next, hidden while a view covers the map.
  void SetCurrentEffectVisible(bool visible);

  bool IsLocked() const;
  bool IsComplete() const;
  bool IsHard() const;
  engine::Image* StarSlot(int index) const;  // 0 = StarIcon1; null outside 0..3
  // The sprite of a won star in a slot (the fourth is the special one).
  static const char* WonStar(int index) { return index == 3 ? kSpecialStar : kStar; }
  void UpdateStarPositon(bool hard);
  void PlayStarEffect();
  void PlayAnimation(int start, int end, float delay);
  void PlayUnlockEffect();

  YELVO_FIELDS(ChallengeIconViewLogic, engine::Component, LevelButton, LevelItemBg, StarIcon1, StarIcon2, StarIcon3,
               StarIcon4, LockImage, StarNode, LockEffectParent, CurrentEffectParent, LevelNDoingText,
               LevelNCompleteText, LevelHCompleteText, ItemNode)

 protected:
  void OnDestroy() override;

 private:
  void EndUnlock();
};
