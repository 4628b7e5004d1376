/*
 * Plays an enter clip, waits for a tap and plays an exit clip, with mIsPlayAnim as the gate for
 * taps. OnEnter closes the gate, the enter timer opens it, OnCloseClick shuts it again and starts
 * the exit. Both timers run for the length of their clip and then call onComplete, so showing and
 * closing move on by time, not by an animation event.
 */
#include "home/StarObtainViewLogic.h"

#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/tween/Tweens.h"
#include "player/LocalizedLang.h"
#include "ui/AudioManager.h"

namespace tw = engine::tween;

float StarObtainViewLogic::ClipLength(const std::string& clip) const {
  if (engine::Animation* a = ViewAnim.Get())
    if (engine::AnimationClip* c = a->GetClip(clip)) return c->length;
  // A missing animation or clip gives a length of 0, so the timers are still scheduled and
  // onComplete isn't lost.
  return 0;
}

void StarObtainViewLogic::OnEnter() {
  mIsPlayAnim = true;
  Orv::AudioManager::Instance().PlayEffect("sound_main_xingxingyindao");
  if (engine::Image* img = CompleteImg.Get())
    if (const engine::Sprite* s = Load<engine::Sprite>(std::string("complete_") + GameConst::LanguageName(GameConst::GetLanguage())))
      img->sprite = *s;
  // Paired with the true in OnExit, which brings the star effect back.
  DispatchEvent(UserEventType::CHANGE_SUCCESS_VIEW_STAR, false);
}

void StarObtainViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(BeatLevels.Get(), "Guide_Star1");
  LocalizedLang::SetUITextLocalization(EarnStarts.Get(), "Guide_Star2");
  LocalizedLang::SetUITextLocalization(CompleteTask.Get(), "Guide_Star3");
  LocalizedLang::SetUITextLocalization(LetsGo.Get(), "Guide_Star4");
  LocalizedLang::SetUITextLocalization(Continue.Get(), "Guide_Star5");
}

void StarObtainViewLogic::EnterAnimation(engine::Action onComplete) {
  if (engine::Image* bg = GrayBg.Get()) {
    // The fade starts from the current alpha, so it is set to 0 first.
    bg->color.a = 0;
    tw::DOFade(*bg, 0.6f, 0.3f);
  }
  if (engine::Animation* a = ViewAnim.Get()) a->Play(BeginClip);
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "StarObtainView.Entered", [this, onComplete](float) {
                                          // Opened before onComplete, so whatever that runs
                                          // already finds the guide closable.
                                          mIsPlayAnim = false;
                                          if (onComplete) onComplete();
                                        }),
                                        ClipLength(BeginClip), 1, -1);
}

void StarObtainViewLogic::OnCloseClick() {
  if (mIsPlayAnim) return;
  mIsPlayAnim = true;
  CloseViewAin();
}

void StarObtainViewLogic::ExitAnimation(engine::Action onComplete) {
  // The background is gone 0.55 s after the exit begins (0.25 + 0.3), whatever the length of the
  // clip.
  if (engine::Image* bg = GrayBg.Get()) tw::DOFade(*bg, 0, 0.3f).SetDelay(0.25f);
  if (engine::Animation* a = ViewAnim.Get()) {
    a->Stop();
    a->Play(OverClip);
  }
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "StarObtainView.Exited", [this, onComplete](float) {
                                          mIsPlayAnim = false;
                                          if (onComplete) onComplete();
                                        }),
                                        ClipLength(OverClip), 1, -1);
}

void StarObtainViewLogic::OnExit() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::CHANGE_SUCCESS_VIEW_STAR, true);
  Orv::BaseViewLogic::OnExit();
}

void StarObtainViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
