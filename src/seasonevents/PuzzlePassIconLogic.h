#pragma once
// The season pass icon of the home screen (icon type 1, shown while the season's count-down runs): the
// count-down, a red point with its reminder clip while rewards wait, the collect clip after a won level
// brought pieces, and the season's picture. A tap opens the pass view.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"
#include "ui/AniButton.h"

class PuzzlePassModel;

class PuzzlePassIconLogic : public MainUIButtonLogic {
 public:
  static constexpr const char* kCollectClip = "PuzzlePassIcon_shouji_ani";

  engine::Handle<Orv::AniButton> BtnIcon;
  engine::Handle<engine::Text> countDownTimeText;
  engine::Handle<engine::GameObject> RedImage;
  engine::Handle<engine::Animation> notGotRewardAnim, puzzlePassCollectAnim;
  std::vector<engine::Handle<engine::GameObject>> puzzleIconList;
  engine::Handle<engine::Image> starImage;
  PuzzlePassModel* puzzlePassModel = nullptr;

  void init() override;
  void OnClickUI();
  void UpdateCountTimeShow();
  void _setRedPointShow();
  void _playCollectAnim();
  void _setDifferentPuzzleIcon();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  YELVO_FIELDS(PuzzlePassIconLogic, MainUIButtonLogic, BtnIcon, countDownTimeText, RedImage, notGotRewardAnim,
               puzzlePassCollectAnim, puzzleIconList, starImage)

 private:
  void OnUpdateTime(int tag, const engine::EventData& data);
  void OnRedPoint(int tag, const engine::EventData& data);
};
