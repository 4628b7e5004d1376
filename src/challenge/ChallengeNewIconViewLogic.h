#pragma once
// A level icon on a version-2 map page: locked, the level to play next (with its marking effect) or
// complete, with three medal slots (four on a hard level). The icon of the level just finished adds
// its new medals one by one; the icon of the level it unlocked waits for them, then opens its lock.
// Both consume the model's flags, so each plays once.
#include <memory>
#include <string>

#include "challenge/IChallengeAnimation.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ChallengeLevelModel;
class ChallengeLevelNewViewLogic;
class GameCsvData;

class ChallengeNewIconViewLogic : public engine::Component, public IChallengeAnimation {
 public:
  static constexpr float kMedalDelay = 0.7f;
  static constexpr float kMedalStep = 0.83f;
  static constexpr float kUnlockWait = 1.0f;
  static constexpr float kUnlockSwap = 0.3f;
  static constexpr float kUnlockFade = 0.3f;
  static constexpr const char* kCurrentEffect = "ChallengeIcon_effect2";
  static constexpr const char* kLockEffect = "Effect_UI_lock3";
  static constexpr const char* kBadgeEffect = "ChallengeIcon_badge_effect";
  static constexpr const char* kUnlockClip = "Effect_UI_Unlock3_ani";
  static constexpr const char* kRefreshClip = "ChallengeLevel_RefreshTheLevel_ani";

  // Shared by the icons of a page: the medal animation's length, read and reset by the next unlock.
  static float unlockDuration;

  engine::Handle<engine::Button> LevelButton;
  engine::Handle<engine::Image> LevelItemBg, StarIcon1, StarIcon2, StarIcon3, StarIcon4;
  engine::Handle<engine::GameObject> LockImage, StarNode, LockEffectParent, CurrentEffectParent;
  engine::Handle<engine::Text> LevelNDoingText, LevelNCompleteText, LevelHCompleteText;
  engine::Handle<engine::CanvasGroup> ItemNode;
  engine::Handle<engine::Animation> IconRefreshAnim;

  std::shared_ptr<GameCsvData> data;
  engine::Handle<ChallengeLevelNewViewLogic> parentLogic;
  ChallengeLevelModel* challengeModel = nullptr;
  std::string iconBgName = "ui_challenge_complete";
  engine::Handle<engine::GameObject> currentEffect;
  engine::Handle<engine::Animation> lockAnimation;
  engine::Handle<engine::GameObject> lockEffect;
  int currentIndex = -1, maxIndex = -1;

  void Init();
  void OnItemClick();
  void PlayRefreshAnim(float delay) override;
  // The marking of the level to play next, hidden while a view covers the map.
  void SetCurrentEffectVisible(bool visible);

  bool IsLocked() const;
  bool IsComplete() const;
  bool IsHard() const;
  engine::Image* StarSlot(int index) const;  // 0 = StarIcon1; null outside 0..3
  void UpdateStarPositon(bool hard);
  void PlayStarEffect();
  void PlayAnimation(int start, int end, float delay);
  void PlayUnlockEffect();

  YELVO_FIELDS(ChallengeNewIconViewLogic, engine::Component, LevelButton, LevelItemBg, StarIcon1, StarIcon2, StarIcon3,
               StarIcon4, LockImage, StarNode, LockEffectParent, CurrentEffectParent, LevelNDoingText,
               LevelNCompleteText, LevelHCompleteText, ItemNode, IconRefreshAnim)

 protected:
  void OnDestroy() override;

 private:
  void ShowStateText();
  void EndUnlock();
};
