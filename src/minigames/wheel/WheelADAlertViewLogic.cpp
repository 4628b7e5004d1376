/*
 * Fills the prompt's three texts by their localization keys on entry, and sends both ways out,
 * confirm and close, through the same closing call.
 */
#include "minigames/wheel/WheelADAlertViewLogic.h"

#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"

void WheelADAlertViewLogic::OnEnter() {
  Data = GetViewData<WheelADAlertViewData>();
  // Without view data an empty record stands in, so the prompt still opens and confirming it
  // merely closes it.
  if (!Data) Data = std::make_shared<WheelADAlertViewData>();
  const std::pair<engine::Text*, const char*> texts[] = {
      {TitleText.Get(), "wheelAD_title"}, {DescText.Get(), "wheelAD_desc"}, {SkipText.Get(), "skip_tips"}};
  for (const auto& [text, key] : texts)
    if (text) text->set_text(LocalizedLang::GetUIValueByKey(key));
}

void WheelADAlertViewLogic::OnConfirm() {
  // The callback runs before the closing starts, while this prompt is still open.
  if (Data && Data->SureCallback) Data->SureCallback();
  CloseViewAin();
}

void WheelADAlertViewLogic::OnClickClose() { CloseViewAin(); }

void WheelADAlertViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void WheelADAlertViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}
