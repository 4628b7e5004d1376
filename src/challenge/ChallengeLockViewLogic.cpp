/*
 * Shows the lock notice with the text from its view data and closes it from either button. The
 * close button only shuts the notice, while the go button also sends CHALLENGE_CLOSE_VIEW for the
 * map behind it. Entering and leaving are each reported to the model, and the content and grey
 * background are animated through ChallengePopSupport.
 */
#include "challenge/ChallengeLockViewLogic.h"

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengePopSupport.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "player/LocalizedLang.h"

void ChallengeLockViewLogic::OnEnter() {
  Data = GetViewData<ChallengeLockViewData>();
  // Opened without data, the notice shows an empty text.
  if (!Data) Data = std::make_shared<ChallengeLockViewData>();
  if (ChallengeLevelModel* m = ObjectManager::GetInstance().challengeLevelModel.get()) m->ChallengeAnalytic(0, 6);
  if (engine::Text* t = TipsText.Get()) t->text = Data->tipText;
}

void ChallengeLockViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = GoText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_step_unlock_back");
}

void ChallengeLockViewLogic::OnClickClose() {
  if (isPlayAnimation) return;
  CloseViewAin();
}

void ChallengeLockViewLogic::OnClickGo() {
  // A tap during an animation does neither step, so the event is not sent from a notice that is
  // still moving.
  if (isPlayAnimation) return;
  CloseViewAin();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::CHALLENGE_CLOSE_VIEW);
}

void ChallengeLockViewLogic::OnExit() {
  if (ChallengeLevelModel* m = ObjectManager::GetInstance().challengeLevelModel.get()) m->ChallengeAnalytic(1, 6);
  Orv::BaseViewLogic::OnExit();
}

void ChallengeLockViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

void ChallengeLockViewLogic::EnterAnimation(engine::Action onComplete) {
  ChallengePopSupport::Enter(ContentBg, GrayBg, std::move(onComplete));
}

void ChallengeLockViewLogic::ExitAnimation(engine::Action onComplete) {
  ChallengePopSupport::Exit(ContentBg, GrayBg, std::move(onComplete));
}
