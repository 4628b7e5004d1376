/*
 * Supplies the title text, the pop-up motions and a cell copier for the minimal chooser. OnEnter
 * runs before the first SetLocalization, and both animations hand their completion on to the
 * shared pop-up helpers.
 */
#include "ui/ChooseLanguageLogic.h"

#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"

namespace Orv {
void ChooseLanguageLogic::OnEnter() {
  Data = GetViewData<ChooseLanguageData>();
  // Missing data, or data of another class, gives a default object, so Data is never null after
  // OnEnter.
  if (!Data) Data = std::make_shared<ChooseLanguageData>();
}

void ChooseLanguageLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(TitleLb.Get(), LangTypeKey::ChooseLanguage, nullptr, false);
}

LangItemLogic* ChooseLanguageLogic::CreateObj() {
  engine::Button* tpl = LangItem.Get();
  engine::RectTransform* content = Content.Get();
  if (!tpl || !content) return nullptr;
  engine::GameObject& copy = engine::Instantiate(tpl->gameObject(), content, false);
  // Activated explicitly, so the template itself can stay inactive in the layout.
  copy.SetActive(true);
  return copy.GetComponent<LangItemLogic>();
}

void ChooseLanguageLogic::EnterAnimation(engine::Action onComplete) {
  GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void ChooseLanguageLogic::ExitAnimation(engine::Action onComplete) {
  GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

}  // namespace Orv
