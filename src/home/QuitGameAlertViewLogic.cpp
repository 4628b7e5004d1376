/*
 * Runs a two-button question. Entering pushes an empty entry for this object on the top bar and
 * the home screen, fills the texts and adds the click listeners; leaving undoes the pushes and the
 * listeners. Both buttons go through Press, which accepts one press per opening.
 */
#include "home/QuitGameAlertViewLogic.h"

#include "core/CallTrace.h"
#include "home/HomeViewParts.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"

void QuitGameAlertViewLogic::OnEnter() {
  // Both entries are keyed by this game object, and OnExit pops them with the same key.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  data = GetViewData<QuitGameAlertViewData>();
  if (!data) data = std::make_shared<QuitGameAlertViewData>();
  Orv::CallTrace::Record("QuitGameAlertViewLogic.OnEnter(" + data->content + ")");
  const std::string confirm = LocalizedLang::GetUIValueByKey("Confirm");
  if (engine::Text* t = ContentLb.Get()) t->set_text(data->content);
  // An empty label on either button takes the localized "Confirm" text, the cancel button
  // included.
  if (engine::Text* t = ConfirmText.Get()) t->set_text(data->SureBtnStr.empty() ? confirm : data->SureBtnStr);
  if (engine::Text* t = CancelText.Get()) t->set_text(data->CancelBtnStr.empty() ? confirm : data->CancelBtnStr);
  if (Orv::AniButton* b = ConfirmBtn.Get()) b->onClick.AddListener(engine::Bind(this, &QuitGameAlertViewLogic::OnConfirm));
  if (Orv::AniButton* b = CancelBtn.Get()) b->onClick.AddListener(engine::Bind(this, &QuitGameAlertViewLogic::OnCancel));
}

void QuitGameAlertViewLogic::OnExit() {
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  if (Orv::AniButton* b = ConfirmBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &QuitGameAlertViewLogic::OnConfirm));
  if (Orv::AniButton* b = CancelBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &QuitGameAlertViewLogic::OnCancel));
  // Cleared on exit so that an instance opened again accepts a press.
  isClick = false;
  Orv::BaseViewLogic::OnExit();
}

void QuitGameAlertViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void QuitGameAlertViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void QuitGameAlertViewLogic::Press(const engine::Action& callback) {
  if (isClick) return;
  // Set before closing starts, because the buttons stay connected until OnExit and a second tap
  // would run a callback twice.
  isClick = true;
  // The parameter can refer to a member of `data`; the copy stays callable even if closing
  // releases that data.
  const engine::Action cb = callback;
  CloseViewAin();
  if (cb) cb();
}

void QuitGameAlertViewLogic::OnConfirm() { Press(data ? data->SureCallback : engine::Action{}); }

void QuitGameAlertViewLogic::OnCancel() { Press(data ? data->CancelCallback : engine::Action{}); }
