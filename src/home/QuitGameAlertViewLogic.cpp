#include "home/QuitGameAlertViewLogic.h"

#include "core/CallTrace.h"

void QuitGameAlertViewLogic::OnEnter() {
  data = GetViewData<QuitGameAlertViewData>();
  if (!data) data = std::make_shared<QuitGameAlertViewData>();
  Orv::CallTrace::Record("QuitGameAlertViewLogic.OnEnter(" + data->content + ")");
  if (engine::Text* t = contentText.Get()) t->set_text(data->content);
  if (engine::Text* t = sureText.Get()) t->set_text(data->SureBtnStr);
  if (engine::Text* t = cancelText.Get()) t->set_text(data->CancelBtnStr);
}

void QuitGameAlertViewLogic::OnClickSure() {
  engine::Action cb = data ? data->SureCallback : engine::Action{};
  CloseView(false);
  if (cb) cb();
}

void QuitGameAlertViewLogic::OnClickCancel() {
  engine::Action cb = data ? data->CancelCallback : engine::Action{};
  CloseView(false);
  if (cb) cb();
}
