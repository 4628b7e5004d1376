#pragma once
// A two-button question (the quit question of the home screen's back key, the slot machine's run
// question): a text, a confirm and a cancel button, each closing the pop-up with its exit motion and then
// running its callback; a second press before the close does nothing. Empty labels read "Confirm".
// While open the top bar and the home screen show nothing. Not counted.
#include <memory>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/ui/Text.h"
#include "ui/AniButton.h"
#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class QuitGameAlertViewData : public Orv::ViewData {
 public:
  std::string content;
  std::string SureBtnStr;
  std::string CancelBtnStr;
  engine::Action SureCallback;
  engine::Action CancelCallback;
};

class QuitGameAlertViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Home/QuitGameAlertView")

 public:
  engine::Handle<engine::Text> ContentLb;
  engine::Handle<engine::Text> ConfirmText;
  engine::Handle<engine::Text> CancelText;
  engine::Handle<engine::Image> GrayBg, ContentBg;
  // Their clicks are listened to while the pop-up is open (OnEnter to OnExit).
  engine::Handle<Orv::AniButton> ConfirmBtn, CancelBtn;
  std::shared_ptr<QuitGameAlertViewData> data;
  bool isClick = false;

  void OnEnter() override;
  void OnExit() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnConfirm();
  void OnCancel();

 private:
  void Press(const engine::Action& callback);

 public:
  YELVO_FIELDS(QuitGameAlertViewLogic, Orv::BaseViewLogic, ContentLb, ConfirmText, CancelText, GrayBg, ContentBg,
               ConfirmBtn, CancelBtn)
};
