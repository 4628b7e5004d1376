#pragma once
// A level icon on a challenge map page, whichever the map version: locked, the level to play next (with
// its marking effect) or complete, with three medal slots (four on a hard level). The icon of the level
// just finished adds its new medals one by one; the icon of the level it unlocked waits for them, then
// opens its lock. Both consume the model's flags, so each plays once.
//
// `Icon` is the version's icon class and gives the look: its sprites, effects and offsets, the guide
// that names the first icon, the extra wait before the lock opens, and two hooks run when the unlock
// starts and ends. `Map` is the version's map, which gets the taps and holds the icon to play next.
// The members are built for the two versions only (in ChallengeMapIcon.cpp).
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
class GameCsvData;

template <class Icon, class Map>
class ChallengeMapIcon : public engine::Component {
 public:
  static constexpr float kMedalDelay = 0.7f;
  static constexpr float kMedalStep = 0.83f;
  static constexpr float kUnlockSwap = 0.3f;
  static constexpr float kUnlockFade = 0.3f;

  // Shared by the icons of one map version: the medal animation's length, read and reset by the next unlock.
  static inline float unlockDuration = 0;

  engine::Handle<engine::Button> LevelButton;
  engine::Handle<engine::Image> LevelItemBg, StarIcon1, StarIcon2, StarIcon3, StarIcon4;
  engine::Handle<engine::GameObject> LockImage, StarNode, LockEffectParent, CurrentEffectParent;
  engine::Handle<engine::Text> LevelNDoingText, LevelNCompleteText, LevelHCompleteText;
  engine::Handle<engine::CanvasGroup> ItemNode;

  std::shared_ptr<GameCsvData> data;
  engine::Handle<Map> parentLogic;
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
  void UpdateStarPositon(bool hard);
  void PlayStarEffect();
  void PlayAnimation(int start, int end, float delay);
  void PlayUnlockEffect();

  YELVO_FIELDS(ChallengeMapIcon, engine::Component, LevelButton, LevelItemBg, StarIcon1, StarIcon2, StarIcon3,
               StarIcon4, LockImage, StarNode, LockEffectParent, CurrentEffectParent, LevelNDoingText,
               LevelNCompleteText, LevelHCompleteText, ItemNode)

 protected:
  void OnDestroy() override;
  // The level number in the text of the icon's state: doing (normal levels only) or complete.
  void ShowStateText();

 private:
  Icon& self() { return static_cast<Icon&>(*this); }
  void EndUnlock();
};
