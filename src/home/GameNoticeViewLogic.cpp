#include "home/GameNoticeViewLogic.h"

#include "core/CallTrace.h"

void GameNoticeViewLogic::OnEnter() {
  data = std::dynamic_pointer_cast<GameNoticeViewData>(viewData);
  if (!data) data = std::make_shared<GameNoticeViewData>();
  if (engine::Text* t = titleText.Get()) t->set_text(data->textCommonTitle);
  if (engine::Text* t = contentText.Get()) t->set_text(data->textContent);
  Orv::CallTrace::Record("GameNoticeViewLogic.OnEnter(" + data->textCommonTitle + "," + data->textContent + ")");
}
