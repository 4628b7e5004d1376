/*
 * Fills the advert offer's texts from the view data and reports a confirmation through
 * SureCallback. Confirming and closing both end in CloseViewAin, but only confirming runs the
 * callback. The enter and exit animations hand their done action to the shared pop-up helper.
 */
#include "level/StageADAlertViewLogic.h"

#include "engine/text/NumberFormat.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"

void StageADAlertViewLogic::OnEnter() {
  Data = GetViewData<StageADAlertViewData>();
  // Opened without data, the view uses a default object, so the reward reads +10 and confirming
  // just closes.
  if (!Data) Data = std::make_shared<StageADAlertViewData>();
  if (engine::Text* t = RewardText.Get()) t->text = "+" + engine::NumberFormat::ToString(Data->rewardNum);
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey("stageAD_title");
  if (engine::Text* t = DescText.Get()) t->text = LocalizedLang::GetUIValueByKey("stageAD_desc");
  if (engine::Text* t = SkipText.Get()) t->text = LocalizedLang::GetUIValueByKey("skip_tips");
}

void StageADAlertViewLogic::OnConfirm() {
  if (Data && Data->SureCallback) Data->SureCallback();
  CloseViewAin();
}

void StageADAlertViewLogic::OnClickClose() { CloseViewAin(); }

void StageADAlertViewLogic::EnterAnimation(engine::Action done) {
  // Either handle may be empty; null is passed then instead of dereferencing it.
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg->gameObject() : nullptr, nullptr, std::move(done));
}

void StageADAlertViewLogic::ExitAnimation(engine::Action done) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg->gameObject() : nullptr, std::move(done), true);
}
