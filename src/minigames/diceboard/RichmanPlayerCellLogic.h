#pragma once
// The player's token on the board: it jumps from cell to cell and, on landing, shows a face (happy,
// unhappy or the destination's) and, when the cell paid, the reward screen (the items are already
// added by the move).
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"

class RichmanRewardVO;

class RichmanPlayerCellLogic : public Orv::BaseViewLogic {
 public:
  static constexpr float kJumpSeconds = 0.6f;
  static constexpr float kBubbleSeconds = 1.5f;
  static constexpr const char* kBubbleClip = "ui_RichmanPlayerImgFaceBg_ani";

  engine::Handle<engine::Image> ImgPlayer, ImgFaceBg, ImgFace;
  engine::Handle<engine::skeletal::SkeletonGraphic> PlayerSpine;
  engine::Handle<engine::Animation> FaceAnim;

  void OnDestroy() override;
  void InitPlayerUI();
  void PlayMoveAnim(engine::Vector3 pos);
  // The landing face and, when the cell paid and `itemList` is given, the reward screen.
  void PlayFaceAnim(const RichmanRewardVO* rewardVo, const std::vector<ItemVO>* itemList);
  // The face sprite for a landing on `row` (null: no row).
  static const char* FaceOf(const RichmanRewardVO* row, bool goldRoad, int rowCount);

  YELVO_FIELDS(RichmanPlayerCellLogic, Orv::BaseViewLogic, ImgPlayer, ImgFaceBg, ImgFace, PlayerSpine, FaceAnim)

 private:
  void _PlayFastAnim();
};
