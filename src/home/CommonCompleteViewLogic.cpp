/*
 * Shows a notice with a title, a text and one confirm button when the levels run out or the next
 * one is ready. The two static methods fill a CommonCompleteViewData and open the view with it;
 * OnEnter picks that data up and updateView writes it into the widgets. Confirming runs the
 * callback from the data, if there is one, and closes.
 */
#include "home/CommonCompleteViewLogic.h"

#include "core/GameConst.h"
#include "home/HomeViewParts.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {
void Open(std::shared_ptr<CommonCompleteViewData> d) {
  Orv::ViewManager::Instance().ShowView<CommonCompleteViewLogic>(std::move(d), Orv::ViewManager::ViewLayer::NORMAL, true);
}
}  // namespace

void CommonCompleteViewLogic::showLevelOver() {
  auto d = std::make_shared<CommonCompleteViewData>();
  d->title = LocalizedLang::GetUIValueByKey("Tip_NoLevelTitle");
  // English has a text key of its own; the other languages share Task_Complete_Tips_3. No callback
  // is set, so confirming this notice just closes it.
  d->content = LocalizedLang::GetUIValueByKey(GameConst::GetLanguage() == LANGUAGE_ENUM::en ? "Task_Complete_Tips_1"
                                                                                            : "Task_Complete_Tips_3");
  d->btnStr = LocalizedLang::GetUIValueByKey("Currency_OK");
  d->btnType = CommonCompleteBtnType::OK;
  Open(std::move(d));
}

void CommonCompleteViewLogic::showLevelNotOver(engine::Action callback) {
  auto d = std::make_shared<CommonCompleteViewData>();
  d->title = LocalizedLang::GetUIValueByKey("Tip_NoLevelTitle");
  d->content = LocalizedLang::GetUIValueByKey("Task_Complete_Tips_2");
  d->btnStr = LocalizedLang::GetUIValueByKey("Play");
  d->btnType = CommonCompleteBtnType::PLAY;
  d->callback = std::move(callback);
  Open(std::move(d));
}

void CommonCompleteViewLogic::OnEnter() {
  Data = GetViewData<CommonCompleteViewData>();
  // updateView reads Data without a null check, so a view opened without data gets an empty one.
  if (!Data) Data = std::make_shared<CommonCompleteViewData>();
  updateView();
}

void CommonCompleteViewLogic::updateView() {
  // A title or content that was not given leaves the text already in the widget.
  if (Data->title)
    if (engine::Text* t = TitleLb.Get()) t->text = *Data->title;
  if (Data->content)
    if (engine::Text* t = ContentLb.Get()) t->text = *Data->content;
  // A given label goes to the text found under the button itself; without one, ConfirmButtonText
  // gets the "Play" label.
  if (Data->btnStr) {
    if (engine::Button* b = ConfirmButton.Get())
      if (auto* t = b->gameObject().GetComponentInChildren<engine::Text>(true)) t->text = *Data->btnStr;
  } else {
    if (engine::Text* t = ConfirmButtonText.Get()) t->text = LocalizedLang::GetUIValueByKey("Play");
  }
  // The two icons exclude each other: PLAY shows ConfirmButtonIcon2, and OK shows
  // ConfirmButtonIcon1.
  const bool play = Data->btnType == CommonCompleteBtnType::PLAY;
  if (engine::GameObject* o = HomeViewParts::ObjectOf(ConfirmButtonIcon2)) o->SetActive(play);
  if (engine::GameObject* o = HomeViewParts::ObjectOf(ConfirmButtonIcon1)) o->SetActive(!play);
}

void CommonCompleteViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void CommonCompleteViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void CommonCompleteViewLogic::onClickClose() { CloseViewAin(); }

void CommonCompleteViewLogic::onClickPlay() {
  // Runs before the close starts, so the callback still finds this view open.
  if (Data && Data->callback) Data->callback();
  CloseViewAin();
}
