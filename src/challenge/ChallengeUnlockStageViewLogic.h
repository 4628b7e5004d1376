#pragma once
// The pop-up that announces a newly unlocked step of the version-2 challenge map (home pop-up 47).
// Opening clears the model's IsUnlockStep(); go enters the map behind the logo; closing always lets the
// home pop-up queue go on.
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class ChallengeLevelModel;

class ChallengeUnlockStageViewData : public Orv::ViewData {};

class ChallengeUnlockStageViewLogic : public Orv::BaseViewLogic,
                                      public Orv::IBaseViewAnimation,
                                      public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Challenge/ChallengeUnlockStageView")

 public:
  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<engine::Text> TitleText, TipsText, GoText;
  engine::Handle<engine::Button> CloseBtn, GoBtn;
  ChallengeLevelModel* model = nullptr;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickClose();
  void OnClickGo();

  YELVO_FIELDS(ChallengeUnlockStageViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleText, TipsText, GoText,
               CloseBtn, GoBtn)
};
