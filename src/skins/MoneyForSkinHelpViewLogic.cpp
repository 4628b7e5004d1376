/*
 * Fills the pop-up's texts and picture for the current language and drives both of its transitions
 * through PlayClip, which waits out the clip's length with a timer and then runs the completion
 * callback.
 */
#include "skins/MoneyForSkinHelpViewLogic.h"

#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "player/LocalizedLang.h"
#include "ui/ViewManager.h"

void MoneyForSkinHelpViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(lbTitle.Get(), "Guide_Star1");
  LocalizedLang::SetUITextLocalization(lbGuide1.Get(), "Decoration_Shop_Guide1");
  LocalizedLang::SetUITextLocalization(lbGuide.Get(), "Decoration_Shop_Guide");
  LocalizedLang::SetUITextLocalization(lbStar4.Get(), "Guide_Star4");
  LocalizedLang::SetUITextLocalization(lbContinue.Get(), "Click_continue");
  // When no sprite loads for the language, the picture keeps the one it had.
  if (engine::Image* p = picture.Get())
    if (const engine::Sprite* s = Load<engine::Sprite>(std::string("complete_") + GameConst::LanguageName(GameConst::GAME_LANGUAGE)))
      p->sprite = *s;
}

float MoneyForSkinHelpViewLogic::ClipLength(const char* clip) const {
  const engine::Animation* a = anim.Get();
  const engine::AnimationClip* c = a ? a->GetClip(clip) : nullptr;
  return c ? c->length : -1.0f;
}

void MoneyForSkinHelpViewLogic::PlayClip(const char* clip, engine::Action onComplete, bool mask) {
  const float length = ClipLength(clip);
  // A negative length means no animation component or no such clip. Completing here, before the
  // mask goes up, leaves no mask to lower, and getting past this test proves that anim is set for
  // the Play call below.
  if (length < 0) {
    if (onComplete) onComplete();
    return;
  }
  if (mask) Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  anim->Play(clip);
  // The callback captures mask by value, so the mask is lowered exactly when this call raised it.
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, std::string("MoneyForSkinHelp.") + clip, [onComplete, mask](float) {
        if (mask) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
        if (onComplete) onComplete();
      }),
      length, 1, -1);
}

void MoneyForSkinHelpViewLogic::EnterAnimation(engine::Action onComplete) { PlayClip(kEnterClip, std::move(onComplete), true); }

void MoneyForSkinHelpViewLogic::ExitAnimation(engine::Action onComplete) { PlayClip(kExitClip, std::move(onComplete), false); }

void MoneyForSkinHelpViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
