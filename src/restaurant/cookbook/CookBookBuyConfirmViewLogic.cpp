/*
 * Fills a pop-up from the view data it was opened with and reports a purchase through that data's
 * callBack. The buy button runs the callback and closes the view, while cancel and close just
 * close it. The purchase itself is left to the callback.
 */
#include "restaurant/cookbook/CookBookBuyConfirmViewLogic.h"

#include "restaurant/cookbook/CookBookItemLogic.h"
#include "ui/GlimmerixUITools.h"

void CookBookBuyConfirmViewLogic::OnEnter() {
  Data = GetViewData<CookBookBuyConfirmViewData>();
  // Empty data stands in for missing data; it holds no recipe, so the check below closes the view.
  if (!Data) Data = std::make_shared<CookBookBuyConfirmViewData>();
  if (!Data->cookBookVO) {
    CloseViewAin();
    return;
  }
  // An empty title or content leaves the text of the layout in place, whereas the cost is written
  // even when it is 0.
  if (engine::Text* t = TitleLb.Get(); t && !Data->title.empty()) t->text = Data->title;
  if (engine::Text* t = ContentLb.Get(); t && !Data->content.empty()) t->text = Data->content;
  if (engine::Text* t = costText.Get()) t->text = std::to_string(Data->costNum);
  if (CookBookItemLogic* cell = CookBookItem.Get()) {
    cell->set_data(*Data->cookBookVO);
    cell->set_parentLogic(engine::Handle<Orv::BaseViewLogic>(this));
    // Set before InitView, so the cell is already read-only when it is built.
    cell->IsOnlyShow = true;
    cell->InitView();
  }
}

void CookBookBuyConfirmViewLogic::OnBuyButtonClick() {
  if (Data && Data->callBack) Data->callBack();
  CloseViewAin();
}

void CookBookBuyConfirmViewLogic::OnExit() {
  if (CookBookItemLogic* cell = CookBookItem.Get()) engine::Destroy(&cell->gameObject());
  Orv::BaseViewLogic::OnExit();
}

void CookBookBuyConfirmViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void CookBookBuyConfirmViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}
