#pragma once
// The cloud transition of a map switch: the clouds cover the screen ("cloud_guochang_begin_ani"), the
// mid-point action runs with the action that uncovers it; uncovering ("cloud_guochang_over_ani") calls
// the finish action, then input and the back key return and the view closes. While it shows, the top bar
// and the home screen show nothing and town taps are ignored.
#include <functional>
#include <memory>

#include "engine/anim/Animation.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class UICloudFlipEffectViewData : public Orv::ViewData {
 public:
  std::function<void(std::function<void()>)> mCallBack;
  std::function<void()> mCallBackFinish;
};

class UICloudFlipEffectViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Town/UICloudFlipEffectView")

 public:
  static constexpr const char* kBeginClip = "cloud_guochang_begin_ani";
  static constexpr const char* kOverClip = "cloud_guochang_over_ani";

  // Opens the transition; when it cannot open, the switch runs uncovered (action, then actionFinish
  // when action calls its uncover), logged as an error.
  static void Show(std::function<void(std::function<void()>)> action, std::function<void()> actionFinish);

  void OnEnter() override;
  void OnExit() override {}
  void RefreshUI();
  void _AdjustSize();
  void _PlayAnimIn();
  void _PlayAnimOut();

  engine::Handle<engine::Animation> mAnim;
  std::shared_ptr<UICloudFlipEffectViewData> Data;
  std::function<void(std::function<void()>)> mCallBack;
  std::function<void()> mCallBackFinish;
  static engine::Handle<UICloudFlipEffectViewLogic> mUILogic;

  YELVO_FIELDS(UICloudFlipEffectViewLogic, Orv::BaseViewLogic, mAnim)
};
