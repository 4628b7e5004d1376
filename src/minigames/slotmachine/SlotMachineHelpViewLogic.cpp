/*
 * Fills the help pop-up's text in the player's language and wraps its opening and closing in the
 * standard pop-up motions, reporting both.
 */
#include "minigames/slotmachine/SlotMachineHelpViewLogic.h"

#include "player/LocalizedLang.h"
#include "platform/InfoReport.h"
#include "ui/GlimmerixUITools.h"

void SlotMachineHelpViewLogic::OnEnter() { LocalizedLang::SetUITextLocalization(text.Get(), kTextKey); }

void SlotMachineHelpViewLogic::EnterAnimation(engine::Action onComplete) {
  InfoReport::HelpOpenSlotMachine(true);
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void SlotMachineHelpViewLogic::ExitAnimation(engine::Action onComplete) {
  InfoReport::HelpOpenSlotMachine(false);
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

// A tap during the opening or closing motion is dropped, so a second close cannot start while one
// is playing.
void SlotMachineHelpViewLogic::OnClickClose() {
  if (isPlayAnimation) return;
  CloseViewAin();
}
