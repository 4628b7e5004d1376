#pragma once
// How the dining car works, opened by the dining-car screen's help button: the three tips and the
// language's "complete" picture. Entry and exit play the layout's clips; a missing clip completes its
// step at once (the entry still lifts the touch mask).
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class DiningHelpViewData : public Orv::ViewData {};

class DiningHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/DiningCar/DiningHelpView")

 public:
  static constexpr const char* kBeginClip = "RankingHelpView_begin_ani";
  static constexpr const char* kOverClip = "RankingHelpView_over_ani";

  engine::Handle<engine::Image> CompleteImg;
  engine::Handle<engine::Text> InfoLab1, InfoLab2, InfoLab3, LetsGoText, ClickText;
  engine::Handle<engine::Animation> anim;
  std::shared_ptr<DiningHelpViewData> Data;

  void OnEnter() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnClickClose();
  void BackKeyClose() override { OnClickClose(); }
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  YELVO_FIELDS(DiningHelpViewLogic, Orv::BaseViewLogic, CompleteImg, InfoLab1, InfoLab2, InfoLab3, LetsGoText, ClickText, anim)

 private:
  bool m_IsClose = false;
};
