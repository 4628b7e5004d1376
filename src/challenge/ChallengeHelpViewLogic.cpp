/*
 * Runs the help page from opening to closing. OnEnter takes the view data, pushes an empty entry
 * for the main UI bar and reports the opening; OnExit pops that entry, reports the closing and
 * calls back whoever opened the page. Tap and back key share one close path behind m_IsClose. Both
 * animations go through PlayClip, which calls its completion with or without a clip.
 */
#include "challenge/ChallengeHelpViewLogic.h"

#include "challenge/ChallengeLevelModel.h"
#include "core/ObjectManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/tween/Tweens.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "player/LocalizedLang.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

void ChallengeHelpViewLogic::OnEnter() {
  Data = GetViewData<ChallengeHelpViewData>();
  // An empty data object stands in when the opener passed none, because OnExit reads
  // Data->CloseCallBack without testing Data.
  if (!Data) Data = std::make_shared<ChallengeHelpViewData>();
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  if (ChallengeLevelModel* m = ObjectManager::GetInstance().challengeLevelModel.get()) m->ChallengeAnalytic(0, 2);
  Orv::AudioManager::Instance().PlayEffect(kSound);
  for (engine::Image* icon : {FirstIcon.Get(), TwoIcon.Get()})
    if (icon) icon->SetNativeSize();
}

void ChallengeHelpViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = BeatLevelsText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_tips_one");
  if (engine::Text* t = EarnStarsText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_tips_two");
  if (engine::Text* t = GetRewardText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_tips_three");
  if (engine::Text* t = ClickText.Get()) t->text = LocalizedLang::GetUIValueByKey("Click_continue");
  if (engine::Text* t = letsgo_text.Get()) t->text = LocalizedLang::GetUIValueByKey("Guide_Star4");
}

void ChallengeHelpViewLogic::OnClickBackdrop() {
  // The flag is not lowered again here, so further taps or back presses while the exit clip plays
  // do not start a second close.
  if (m_IsClose) return;
  m_IsClose = true;
  CloseViewAin();
}

void ChallengeHelpViewLogic::OnExit() {
  MainUIViewLogic::PopSub(&gameObject());
  if (ChallengeLevelModel* m = ObjectManager::GetInstance().challengeLevelModel.get()) m->ChallengeAnalytic(1, 2);
  if (Data->CloseCallBack) Data->CloseCallBack();
  Orv::BaseViewLogic::OnExit();
}

void ChallengeHelpViewLogic::PlayClip(const char* clip, engine::Action done) {
  engine::Animation* a = anim.Get();
  engine::AnimationClip* c = a ? a->GetClip(clip) : nullptr;
  // Completing at once matters on entry: the completion is what lowers the touch mask, and without
  // it the screen would stay blocked.
  if (!c) {
    done();
    return;
  }
  a->Play(clip);
  engine::tween::DelayedCall(c->length, engine::Action::Owned(this, clip, [done] { done(); }), false);
}

void ChallengeHelpViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // Touches are masked before the clip starts, so a tap cannot close the page halfway through its
  // entry.
  views.SetTouchMaskVisible(true);
  PlayClip(kBeginClip, engine::Action::Forever(
                           [onComplete] {
                             Orv::ViewManager::Instance().SetTouchMaskVisible(false);
                             if (onComplete) onComplete();
                           },
                           "ChallengeHelpView.Entered"));
}

void ChallengeHelpViewLogic::ExitAnimation(engine::Action onComplete) { PlayClip(kOverClip, std::move(onComplete)); }
