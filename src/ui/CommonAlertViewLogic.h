#pragma once
// The confirm dialog, with one button (type 1) or a title and two buttons (type 2). While open it
// hides the home screen's own controls and shows nothing in the top bar. Only the first click counts:
// it starts the animated close and at once calls the button's callback, which therefore runs while the
// exit motion plays (a view it opens appears over the leaving dialog). The back key is swallowed.
// Opened animated, in MESSAGE.
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "ui/BaseViewLogic.h"
#include "ui/CommonAlertViewData.h"
#include "ui/IBaseViewAnimation.h"

namespace Orv {

class CommonAlertViewLogic : public BaseViewLogic, public IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Common/CommonAlertView")

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::Text> ContentLb;
  engine::Handle<engine::Button> ConfirmButton;
  engine::Handle<engine::Text> Confirmtext;
  engine::Handle<engine::GameObject> Type1Go;
  engine::Handle<engine::GameObject> Type2Go;
  engine::Handle<engine::GameObject> T2_TitleGo;
  engine::Handle<engine::Text> T2_TitleLb;
  engine::Handle<engine::Text> T2_ContentLb;
  engine::Handle<engine::Button> T2_ConfirmBtn;
  engine::Handle<engine::Button> T2_CancelBtn;
  engine::Handle<engine::Text> T2_ConfirmText;
  engine::Handle<engine::Text> T2_CancelText;
  static const std::vector<TopUIInfoType> TopSub;  // the top bar shows nothing
  std::shared_ptr<CommonAlertViewData> Data;
  bool isClick = false;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackPressed() override { return true; }
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnConfirm();
  void OnCancel();
  // Whether an open dialog holds the home's pop-up queue (CommonAlertViewData::holdsThePopUps).
  static bool OneHoldsThePopUps();

  YELVO_FIELDS(CommonAlertViewLogic, BaseViewLogic, GrayBg, ContentBg, ContentLb, ConfirmButton, Confirmtext, Type1Go,
               Type2Go, T2_TitleGo, T2_TitleLb, T2_ContentLb, T2_ConfirmBtn, T2_CancelBtn, T2_ConfirmText,
               T2_CancelText)

 private:
  void Fill();
  void Answer(const engine::Action& callback);
};

}  // namespace Orv
