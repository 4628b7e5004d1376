/*
 * Announces the unlocked step and offers a way straight to the map. Entering marks the
 * announcement as seen and reports the opening; leaving reports the closing and gives the bars
 * back. Both taps are ignored during an animation, and the pop-up works without a model, though go
 * then merely closes it.
 */
#include "challenge/ChallengeUnlockStageViewLogic.h"

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengePopSupport.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "player/LocalizedLang.h"

void ChallengeUnlockStageViewLogic::OnEnter() {
  model = ObjectManager::GetInstance().challengeLevelModel.get();
  if (model) {
    // Cleared on opening rather than on a tap, so the step counts as announced however the player
    // leaves.
    model->IsUnlockStep(false);
    model->ChallengeAnalytic(0, 5);
  }
  // The empty list asks for no top bar counters; PopBars in OnExit undoes the request.
  ChallengePopSupport::PushBars(gameObject(), {});
}

void ChallengeUnlockStageViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_unlock_title");
  if (engine::Text* t = TipsText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_unlock");
  if (engine::Text* t = GoText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_preview_go");
}

void ChallengeUnlockStageViewLogic::OnExit() {
  if (model) model->ChallengeAnalytic(1, 5);
  ChallengePopSupport::PopBars(gameObject());
  Orv::BaseViewLogic::OnExit();
}

void ChallengeUnlockStageViewLogic::OnClickClose() {
  if (isPlayAnimation) return;
  CloseViewAin();
}

void ChallengeUnlockStageViewLogic::OnClickGo() {
  if (isPlayAnimation) return;
  // The close starts before the map is opened. The map is opened through the model, so it does not
  // need this view to stay.
  CloseViewAin();
  if (model) model->OpenChallengeView(true);
}

void ChallengeUnlockStageViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

void ChallengeUnlockStageViewLogic::EnterAnimation(engine::Action onComplete) {
  ChallengePopSupport::Enter(ContentBg, GrayBg, std::move(onComplete));
}

void ChallengeUnlockStageViewLogic::ExitAnimation(engine::Action onComplete) {
  ChallengePopSupport::Exit(ContentBg, GrayBg, std::move(onComplete));
}
