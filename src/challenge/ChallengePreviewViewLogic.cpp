/*
 * Runs the preview pop-up from its bars and analytics on entry to their withdrawal on exit. The
 * two buttons both close it but differ in nextPopShow, which CloseCountCallBack reads to decide
 * whether the next home pop-up is called for.
 */
#include "challenge/ChallengePreviewViewLogic.h"

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengePopSupport.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "player/LocalizedLang.h"

void ChallengePreviewViewLogic::OnEnter() {
  model = ObjectManager::GetInstance().challengeLevelModel.get();
  if (model) model->ChallengeAnalytic(0, 4);
  // The empty list asks for a top bar without items; OnExit withdraws it through the same game
  // object.
  ChallengePopSupport::PushBars(gameObject(), {});
}

void ChallengePreviewViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_preview_title");
  if (engine::Text* t = DescText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_preview_desc");
  if (engine::Text* t = GoText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_preview_go");
}

void ChallengePreviewViewLogic::OnExit() {
  ChallengePopSupport::PopBars(gameObject());
  if (model) model->ChallengeAnalytic(1, 4);
  Orv::BaseViewLogic::OnExit();
}

void ChallengePreviewViewLogic::OnClickClose() {
  // Set before closing starts, so the callback finds it whenever the close is counted.
  nextPopShow = true;
  CloseViewAin();
}

void ChallengePreviewViewLogic::OnClickGo() {
  if (model) model->ChallengeAnalytic(5, 0);
  CloseViewAin();
  nextPopShow = false;
  // Without a model the button just closes the pop-up.
  if (model) model->OpenChallengeView(true);
}

void ChallengePreviewViewLogic::CloseCountCallBack() {
  // The event is sent unless nextPopShow is false at this moment.
  if (nextPopShow) Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

void ChallengePreviewViewLogic::EnterAnimation(engine::Action onComplete) {
  ChallengePopSupport::Enter(ContentBg, GrayBg, std::move(onComplete));
}

void ChallengePreviewViewLogic::ExitAnimation(engine::Action onComplete) {
  ChallengePopSupport::Exit(ContentBg, GrayBg, std::move(onComplete));
}
