#pragma once
// The pop-up that announces version 2 of the challenge (home pop-up 46, and first of all while the
// model's ChallengeIsNewOpen is set). Its go button enters the challenge map behind the logo and leaves
// the queue stopped; its close button lets the queue go on.
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class ChallengeLevelModel;

class ChallengePreviewViewData : public Orv::ViewData {};

class ChallengePreviewViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Challenge/ChallengePreviewView")

 public:
  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<engine::Text> TitleText, DescText, GoText;
  engine::Handle<engine::Button> CloseBtn, GoBtn;
  ChallengeLevelModel* model = nullptr;
  bool nextPopShow = true;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickClose();
  void OnClickGo();

  YELVO_FIELDS(ChallengePreviewViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleText, DescText, GoText, CloseBtn,
               GoBtn)
};
