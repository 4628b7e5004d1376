/*
 * The data object brings the reward count and the confirm callback to the view, which holds it in
 * Data from OnEnter on. The text and background handles are listed by name in YELVO_FIELDS.
 */
#pragma once
// A small advert offer: "+N" as the reward, confirm or close. Nothing in the game opens it yet.
#include <memory>

#include "engine/scene/Callback.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class StageADAlertViewData : public Orv::ViewData {
 public:
  // May be empty; OnConfirm checks it before calling.
  engine::Action SureCallback;
  // Shown with a plus sign in RewardText.
  int rewardNum = 10;
};

class StageADAlertViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Game/Alerts/StageADAlertView")

 public:
  engine::Handle<engine::Transform> GrayBg;
  engine::Handle<engine::Transform> ContentBg;
  engine::Handle<engine::Text> TitleText, DescText, RewardText, SkipText;
  std::shared_ptr<StageADAlertViewData> Data;

  void OnEnter() override;
  void OnExit() override {}
  void SetLocalization(int, const engine::EventData&) override {}
  void OnConfirm();
  void OnClickClose();
  void EnterAnimation(engine::Action done) override;
  void ExitAnimation(engine::Action done) override;

  // Data is not in this list, because OnEnter sets it from the view data.
  YELVO_FIELDS(StageADAlertViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleText, DescText, RewardText, SkipText)
};
