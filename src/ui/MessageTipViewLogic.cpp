/*
 * Shows the text from whichever payload form the view was opened with, and runs the payload's
 * action on close.
 */
#include "ui/MessageTipViewLogic.h"

#include "ui/MessageTipData.h"

namespace Orv {

void MessageTipViewLogic::OnEnter() {
  engine::Text* label = tip.Get();
  if (!label) return;
  if (const std::string* text = UnboxViewData<std::string>(viewData)) {
    label->text = *text;
  } else if (auto data = GetViewData<MessageTipData>()) {
    label->text = data->text;
  }
}

void MessageTipViewLogic::onClickBtnClose() {
  // Fetched before CloseView, so the action remains available after the view has closed.
  auto data = GetViewData<MessageTipData>();
  CloseView(false);
  if (data && data->action) data->action();
}

}  // namespace Orv
