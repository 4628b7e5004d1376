#pragma once
// The area decoration view, opened from the home screen's skin button and the main menu: the town in skin
// mode (every building slot shows its skin button) under a bar of the current decoration area's progress
// with its two reward boxes. A box that has become claimable is claimed when the view opens (one per
// opening) and pays through the reward chest; a tap claims a box or previews its rewards. Waiting boxes
// jump every 3.5 s. The view steps aside while the skin chooser is open (ShowCosplayView) and is counted
// for the home pop-up queue.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "skins/CosplayRewardVO.h"
#include "skins/CosplayViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"

class CosplayRewardDataVO;

class CosplayViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Skins/CosplayView")

 public:
  static constexpr float kJumpRepeatSeconds = 3.5f;
  static constexpr float kAutoClaimDelay = 0.5f;
  static constexpr float kPreviewSeconds = 2.0f;
  // Margins of the bar art: the boxes sit on the track less 7, the fill runs over it by 0.8.
  static constexpr float kTrackInset = 7.0f;
  static constexpr float kFillOverrun = 0.8f;
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;

  engine::Handle<engine::Button> BackBtn;
  engine::Handle<engine::Image> ProgressBg, ProgressBar, rewardIcon1, rewardIcon2;
  engine::Handle<engine::Text> ProgressText, TitleText;
  // What the player can do here: tap a building's skin button, or that nothing can be decorated yet.
  engine::Handle<engine::Text> HintText;
  engine::Handle<engine::GameObject> BottomBg;
  engine::Handle<engine::RectTransform> rectRewardIcon1, rectRewardIcon2, rectRewardNode1, rectRewardNode2;
  engine::AnimationCurve rewardCurve2, rewardCurveAni2;

  std::shared_ptr<CosplayViewData> Data;
  const CosplayRewardDataVO* m_dataVO = nullptr;
  std::optional<CosplayRewardVO> m_rewardVO;  // the row shown
  float iconPos1Y = 0, iconPos2Y = 0;
  bool rewardJumpSwicth1 = false, rewardJumpSwicth2 = false;
  float rewardTimer = 0;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int, const engine::EventData&) override {}
  void CloseCountCallBack() override;

  void DoColse();
  void OnClickReward(int box);
  void PlayBox1JumpAnim();
  void PlayBox2JumpAnim();
  // True when the box is neither claimed nor of an area the line has passed.
  bool IsBoxWaiting(int box) const;

  YELVO_FIELDS(CosplayViewLogic, Orv::BaseViewLogic, BackBtn, ProgressBg, ProgressBar, rewardIcon1, rewardIcon2,
               ProgressText, TitleText, HintText, BottomBg, rectRewardIcon1, rectRewardIcon2, rectRewardNode1, rectRewardNode2,
               rewardCurve2, rewardCurveAni2)

 protected:
  void Update() override;

 private:
  void _updateData();
  void _updateBox();
  void _updateProBar();
  void AutoShowReward();
  void GuideStep();
  void _preViewReward(int box, float autoClose);
  void PlayBoxJump(engine::RectTransform* box, float& restY, bool& jumpSwitch, int boxNumber);
  void SetBoxSprite(engine::Image* icon, const std::string& name);
  void OnDataChange(int tag, const engine::EventData& data);
  void updateVisibleView(int tag, const engine::EventData& data);
  void SetShown(bool show);
  // Claims the box through its chest; false when it cannot be claimed.
  bool ClaimBox(int area, int box, std::function<void()> end);
  // Story, town and restaurant characters step aside while the town is in skin mode.
  void HideTownCharacters();
  void CloseViewNotice(int tag, const engine::EventData& data);
  static void RaiseRedPoints();
  engine::Handle<engine::GameObject> previewBubble_;
};
