#pragma once
// The quit confirmation: a text and two buttons. Confirming runs the confirm callback, cancelling the
// cancel callback; both close the pop-up. For now it is the home screen's least form of it (no open or
// close motion).
#include <memory>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class QuitGameAlertViewData : public Orv::ViewData {
 public:
  std::string content;
  std::string SureBtnStr;
  std::string CancelBtnStr;
  engine::Action SureCallback;
  engine::Action CancelCallback;
};

class QuitGameAlertViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Home/QuitGameAlertView")

 public:
  engine::Handle<engine::Text> contentText;
  engine::Handle<engine::Text> sureText;
  engine::Handle<engine::Text> cancelText;
  std::shared_ptr<QuitGameAlertViewData> data;

  void OnEnter() override;
  void OnClickSure();
  void OnClickCancel();

  YELVO_FIELDS(QuitGameAlertViewLogic, Orv::BaseViewLogic, contentText, sureText, cancelText)
};
