/*
 * Prefills the name field, tidies the text at each change and, on OK, closes the view and passes
 * the text on. fieldText holds the tidied text from OnEnter on and is what OK hands over, not the
 * raw content of the field.
 */
#include "home/SetUserNameViewLogic.h"

#include "home/HomeViewParts.h"
#include "ui/GlimmerixUITools.h"

void SetUserNameViewLogic::OnEnter() {
  Data = GetViewData<SetUserNameViewData>();
  if (!Data) Data = std::make_shared<SetUserNameViewData>();
  HomeViewParts::Show(closeBtn, !Data->name.empty());
  HomeViewParts::Show(okBtn, false);
  fieldText = Data->name;
  // The prefill comes before the listener is added, so it doesn't pass through onValueChange and
  // OK stays hidden until the text changes.
  HomeViewParts::ShowInField(nameInput.Get(), nameText.Get(), fieldText);
  if (engine::InputField* f = nameInput.Get()) {
    f->onValueChanged.AddListener(engine::Bind(this, &SetUserNameViewLogic::onValueChange));
    if (!f->isFocused()) f->ActivateInputField();
  }
}

void SetUserNameViewLogic::OnExit() {
  if (engine::InputField* f = nameInput.Get()) f->onValueChanged.RemoveListener(engine::Bind(this, &SetUserNameViewLogic::onValueChange));
  Orv::BaseViewLogic::OnExit();
}

void SetUserNameViewLogic::onValueChange(std::string text) {
  if (text == " ") text.clear();
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "  ") == 0) text.pop_back();
  fieldText = std::move(text);
  HomeViewParts::ShowInField(nameInput.Get(), nameText.Get(), fieldText);
  HomeViewParts::Show(okBtn, !fieldText.empty());
}

void SetUserNameViewLogic::onOkBtnClick() {
  // Text and action are copied out because the close callback captures no view; it can run
  // whatever has become of this one by then.
  const std::string text = fieldText;
  const std::function<void(const std::string&)> action = Data ? Data->action : nullptr;
  CloseViewAin(engine::Action::Forever([action, text] {
                 if (action) action(text);
               }),
               false);
}

void SetUserNameViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void SetUserNameViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}
