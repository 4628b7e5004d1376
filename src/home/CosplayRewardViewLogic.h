#pragma once
// The reward preview bubble: a row of rewards (items with their counts, skins as pictures) next to what
// gives them. Shown as a pop-up or as a sub-view of its owner's view; closes on the next pointer
// release (isClickClose), after autoClose seconds, or with its owner. Not counted. The next release is
// that of a press made while the bubble shows: the click that opened it (whose press and release the
// window may report a frame apart) never closes it.
#include <cstdint>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "home/CosplayRewardViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"

class CosplayRewardViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Common/CosplayRewardView")

 public:
  engine::Handle<engine::RectTransform> ViewNode;
  engine::Handle<engine::Image> Content;
  engine::Handle<engine::Animation> bubbleAni;  // optional: the bubble's idle motion
  std::shared_ptr<CosplayRewardViewData> Data;

  // Local x of item i of n in a bubble `width` wide with horizontal pivot `pivotX`.
  static float ItemX(int i, int n, float width, float pivotX);

  void OnEnter() override;
  void OnExit() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void IsAutoClose(float elapsed);

 protected:
  void Update() override;

 private:
  void _updateReward();
  // A bubble placed by an anchor near the screen's side (a chest at the end of a bar) is moved in
  // sideways until the whole of it shows, kScreenMargin from the edge (about as far in as the windows'
  // own cards stand, so it does not sit pressed against the screen's side).
  void KeepOnTheScreen();
  static constexpr float kScreenMargin = 16;
  void After(float seconds, const char* key, engine::Action then);
  bool closing_ = false;
  // A tap closes the bubble only once it has pressed since the bubble opened: the release of the tap
  // that opened it (a box's button answers the release) would close it in the same moment.
  int64_t openedFrame_ = -1;
  bool pressedSinceOpen_ = false;

 public:
  YELVO_FIELDS(CosplayRewardViewLogic, Orv::BaseViewLogic, ViewNode, Content, bubbleAni)
};
