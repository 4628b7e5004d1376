/*
 * Fills the rules page and runs its opening and closing, with mIsPlayAnim as the lock that makes
 * OnClickClose ignore taps and the back key. OnEnter sets the lock and the end of the opening clip
 * releases it; an accepted close sets it again. Both animations go through PlayClip, which waits
 * on a timer for the clip's length.
 */
#include "minigames/weekend/WeekendGoLeveHelpViewLogic.h"

#include <string>

#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/tween/Tweens.h"
#include "minigames/weekend/WeekendGoLevelViewLogic.h"
#include "player/LocalizedLang.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

void WeekendGoLeveHelpViewLogic::OnEnter() {
  WeekendGoLevelViewLogic::_Event(4, true);
  mIsPlayAnim = true;
  // With no sprite under the language's name, the image keeps the one it has.
  if (engine::Image* img = CompleteImg.Get()) {
    const std::string name = std::string("complete_") + GameConst::LanguageName(GameConst::GetLanguage());
    if (const engine::Sprite* s = Load<engine::Sprite>(name)) img->sprite = *s;
  }
}

void WeekendGoLeveHelpViewLogic::SetLocalization(int, const engine::EventData&) {
  // The rules lines keep their layout text when a language lacks the key.
  LocalizedLang::SetUITextLocalization(lbCompleteLevel.Get(), "Guide_Star1", false);
  LocalizedLang::SetUITextLocalization(lbFlower.Get(), "WeekGoLevel_Guide_flower", false);
  LocalizedLang::SetUITextLocalization(lbReward.Get(), "Guide_leafs1", false);
  LocalizedLang::SetUITextLocalization(lbLetsGo.Get(), "Guide_Star4", false);
  LocalizedLang::SetUITextLocalization(lbClick.Get(), "Click_continue");
}

void WeekendGoLeveHelpViewLogic::PlayClip(const char* clip, engine::Action done) {
  // Stays 0 without an animation or clip; `done` is scheduled even then, since the opening's
  // `done` is what releases the lock.
  float length = 0;
  if (engine::Animation* anim = animation.Get()) {
    anim->Stop();
    anim->Play(clip);
    if (const engine::AnimationClip* c = anim->GetClip(clip)) length = c->length;
  }
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, clip, [done](float) {
        if (done) done();
      }),
      length, 1, -1);
}

void WeekendGoLeveHelpViewLogic::EnterAnimation(engine::Action onComplete) {
  if (engine::Image* bg = GrayBg.Get()) {
    bg->color.a = 0;
    tw::DOFade(*bg, 0.6f, 0.3f);
  }
  // The lock is released after onComplete, so a close tapped during that callback is still
  // ignored.
  PlayClip(BeginClip, engine::Action::Owned(this, "WeekendGoLeveHelpViewLogic.In", [this, onComplete] {
             if (onComplete) onComplete();
             mIsPlayAnim = false;
           }));
}

void WeekendGoLeveHelpViewLogic::ExitAnimation(engine::Action onComplete) {
  // The fade ends 0.25 + 0.3 = 0.55 s in, but onComplete waits for the clip's length alone.
  if (engine::Image* bg = GrayBg.Get()) tw::DOFade(*bg, 0, 0.3f).SetDelay(0.25f);
  // Here the flag is written first, so this object is not touched after onComplete.
  PlayClip(OverClip, engine::Action::Owned(this, "WeekendGoLeveHelpViewLogic.Out", [this, onComplete] {
             mIsPlayAnim = false;
             if (onComplete) onComplete();
           }));
}

void WeekendGoLeveHelpViewLogic::OnClickClose() {
  if (mIsPlayAnim) return;
  mIsPlayAnim = true;
  CloseViewAin();
}
