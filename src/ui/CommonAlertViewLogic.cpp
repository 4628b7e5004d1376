/*
 * Fills the dialog from its view data, sends the buttons through one guarded answer, and undoes on
 * exit what it registered on entry. OnEnter pushes one entry for the main UI and one for the top
 * bar, both under this game object, and OnExit pops them by the same object. An answer starts the
 * close before it calls back, and OnExit announces the end of a held queue as its last step.
 */
#include "ui/CommonAlertViewLogic.h"

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace Orv {
namespace {
void SetText(const engine::Handle<engine::Text>& h, const std::string& text) {
  if (engine::Text* t = h.Get()) t->text = text;
}
void SetShown(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* go = h.Get()) go->SetActive(on);
}
std::string OrConfirm(const std::optional<std::string>& text) {
  return text ? *text : LocalizedLang::GetUIValueByKey(LangTypeKey::Confirm);
}
}  // namespace

const std::vector<TopUIInfoType> CommonAlertViewLogic::TopSub{};

void CommonAlertViewLogic::OnEnter() {
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  Data = GetViewData<CommonAlertViewData>();
  // Opened without data, the dialog falls back to the defaults: one button and an empty content
  // text. Fill relies on Data being set.
  if (!Data) Data = std::make_shared<CommonAlertViewData>();
  Fill();
  // All three buttons are wired whatever the type, since Fill only shows or hides their groups.
  if (engine::Button* b = ConfirmButton.Get()) b->onClick.AddListener(engine::Bind(this, &CommonAlertViewLogic::OnConfirm));
  if (engine::Button* b = T2_ConfirmBtn.Get()) b->onClick.AddListener(engine::Bind(this, &CommonAlertViewLogic::OnConfirm));
  if (engine::Button* b = T2_CancelBtn.Get()) b->onClick.AddListener(engine::Bind(this, &CommonAlertViewLogic::OnCancel));
}

void CommonAlertViewLogic::Fill() {
  if (Data->AlertType == 1) {
    SetShown(Type1Go, true);
    SetShown(Type2Go, false);
    SetText(ContentLb, Data->content);
    SetText(Confirmtext, OrConfirm(Data->SureBtnStr));
    return;
  }
  SetShown(Type1Go, false);
  SetShown(Type2Go, true);
  // The title object is hidden as a whole when there is no title; type 1 ignores the title.
  SetShown(T2_TitleGo, !Data->title.empty());
  if (!Data->title.empty()) SetText(T2_TitleLb, Data->title);
  SetText(T2_ContentLb, Data->content);
  SetText(T2_ConfirmText, OrConfirm(Data->SureBtnStr));
  SetText(T2_CancelText, OrConfirm(Data->CancelBtnStr));
}

void CommonAlertViewLogic::Answer(const engine::Action& callback) {
  // Confirm and cancel share this flag, so pressing the other button during the exit motion cannot
  // give a second answer. OnExit clears it for another opening.
  if (isClick) return;
  isClick = true;
  // Kept before the close: the teardown may run at once and drop the data.
  const engine::Action answer = callback;
  CloseViewAin();
  // A button without a callback just closes the dialog.
  if (answer) answer();
}

void CommonAlertViewLogic::OnConfirm() { Answer(Data ? Data->SureCallback : engine::Action{}); }

void CommonAlertViewLogic::OnCancel() { Answer(Data ? Data->CancelCallback : engine::Action{}); }

void CommonAlertViewLogic::OnExit() {
  BaseViewLogic::OnExit();
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  // Each removal must name the same object and method as in OnEnter to match its listener.
  if (engine::Button* b = ConfirmButton.Get()) b->onClick.RemoveListener(engine::Bind(this, &CommonAlertViewLogic::OnConfirm));
  if (engine::Button* b = T2_ConfirmBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &CommonAlertViewLogic::OnConfirm));
  if (engine::Button* b = T2_CancelBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &CommonAlertViewLogic::OnCancel));
  isClick = false;
  // Closed, it no longer holds the queue (OneHoldsThePopUps): the next pop-up may open now.
  if (Data && Data->holdsThePopUps)
    EventManager::Instance().DispatchEvent(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
}

bool CommonAlertViewLogic::OneHoldsThePopUps() {
  if (!ViewManager::Exists()) return false;
  for (const auto& h : ViewManager::Instance().GetViewLogicList()) {
    // The cast gives null for a dead handle as well as for other views, so both are passed over.
    const auto* alert = dynamic_cast<const CommonAlertViewLogic*>(h.Get());
    if (alert && !alert->IsClosed() && alert->Data && alert->Data->holdsThePopUps) return true;
  }
  return false;
}

void CommonAlertViewLogic::EnterAnimation(engine::Action onComplete) {
  GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void CommonAlertViewLogic::ExitAnimation(engine::Action onComplete) {
  GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

}  // namespace Orv
