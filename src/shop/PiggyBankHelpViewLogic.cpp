/*
 * Fills and animates the piggy bank's help window. The wording is built from the numbers the
 * shared PiggyBankModel holds at that moment, so the model must have taken them from its table row
 * before the texts are set. Opening and closing both run through HelpClip, which reports
 * completion even when the clip is missing, so neither waits on an absent animation.
 */
#include "shop/PiggyBankHelpViewLogic.h"

#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "engine/text/NumberFormat.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "shop/PiggyBankModel.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

namespace {
void HelpText(const engine::Handle<engine::Text>& h, const std::string& s) {
  if (engine::Text* t = h.Get()) t->text = s;
}

// Plays the clip and completes after its length; at once without the clip.
void HelpClip(PiggyBankHelpViewLogic& view, const char* clip, std::function<void()> done) {
  engine::Animation* a = view.GetComponent<engine::Animation>();
  const engine::AnimationClip* c = a ? a->GetClip(clip) : nullptr;
  if (!c) {
    done();
    return;
  }
  a->Play(clip);
  OfferViewSupport::After(view, c->length, clip, std::move(done));
}
}  // namespace

void PiggyBankHelpViewLogic::OnEnter() {
  Orv::AudioManager::Instance().PlayEffect("sound_main_xingxingyindao");
  // Without a sprite named for the current language the image keeps the one it already has.
  if (engine::Image* img = CompleteImg.Get())
    if (const engine::Sprite* s = Load<engine::Sprite>(std::string("complete_") + GameConst::LanguageName(GameConst::GetLanguage())))
      img->sprite = *s;
}

void PiggyBankHelpViewLogic::SetLocalization(int, const engine::EventData&) {
  const PiggyBankModel& bank = *ObjectManager::GetInstance().piggyBankModel;
  HelpText(goldNumText, "x" + engine::NumberFormat::ToString(bank.Coefficient));
  // The values go in as coins per win, starting coins, capacity; the localized text depends on
  // that order. With a Coefficient of 20 the label above reads "x20".
  HelpText(contentText, LocalizedLang::GetUIValueByKey("Piggy_CourseContent", {engine::NumberFormat::ToString(bank.Coefficient),
                                                                               engine::NumberFormat::ToString(bank.CenterCoinNum),
                                                                               engine::NumberFormat::ToString(bank.FullCoinNum)}));
  HelpText(TitleText, LocalizedLang::GetUIValueByKey("Piggy_CourseTitle"));
  HelpText(BeatLevelsText, LocalizedLang::GetUIValueByKey("Piggy_Course1"));
  HelpText(collectCoinText, LocalizedLang::GetUIValueByKey("Piggy_Course2"));
  HelpText(BuySafeText, LocalizedLang::GetUIValueByKey("Piggy_Course3"));
  HelpText(ClickText, LocalizedLang::GetUIValueByKey("Click_continue"));
}

void PiggyBankHelpViewLogic::OnClickCloseBtn() { CloseViewAin(); }

void PiggyBankHelpViewLogic::EnterAnimation(engine::Action onComplete) {
  // The mask goes up before the clip starts and comes down after onComplete has run; with no clip
  // both happen within this call.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  HelpClip(*this, "PiggyBankHelpView_begin_ani", [onComplete] {
    if (onComplete) onComplete();
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  });
}

void PiggyBankHelpViewLogic::ExitAnimation(engine::Action onComplete) {
  HelpClip(*this, "PiggyBankHelpView_over_ani", [onComplete] {
    if (onComplete) onComplete();
  });
}
