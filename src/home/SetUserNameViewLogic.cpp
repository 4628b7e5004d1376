#include "home/SetUserNameViewLogic.h"

#include "home/HomeViewParts.h"
#include "ui/GlimmerixUITools.h"

void SetUserNameViewLogic::OnEnter() {
  Data = GetViewData<SetUserNameViewData>();
  if (!Data) Data = std::make_shared<SetUserNameViewData>();
  HomeViewParts::Show(closeBtn, !Data->name.empty());
  HomeViewParts::Show(okBtn, false);
  fieldText = Data->name;
  if (engine::Text* t = nameText.Get()) t->text = fieldText;
}

void SetUserNameViewLogic::onValueChange(const std::string& text) {
  std::string v = text;
  if (v == " ") v.clear();
  if (v.size() >= 2 && v.compare(v.size() - 2, 2, "  ") == 0) v.pop_back();
  fieldText = v;
  if (engine::Text* t = nameText.Get()) t->text = v;
  HomeViewParts::Show(okBtn, !v.empty());
}

void SetUserNameViewLogic::onOkBtnClick() {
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
