/*
 * Keeps the home icon's step label, red point and arrow in line with the challenge model. init
 * fetches the model that the other methods test for null before use, PlayAim offers the arrow, and
 * the timer event, heard only between OnEnable and OnDisable, counts it down. A tap hands over to
 * the model's OpenChallengeView.
 */
#include "challenge/ChallengeIconUIViewLogic.h"

#include "challenge/ChallengeLevelModel.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/text/NumberFormat.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"

void ChallengeIconUIViewLogic::init() {
  model = ObjectManager::GetInstance().challengeLevelModel.get();
  if (!model) return;
  model->LoadDefaultStage();
  // The next level may lie in a step the player has not opened yet; the label then stays on the
  // step before. If the next level is in step 3 while challengeStage is 2, the label reads 2.
  const int s = model->GetStageByLevelId(model->challengeLevelVo.maxChallengeLevelId + 1);
  oldStage = s > model->challengeLevelVo.challengeStage ? s - 1 : s;
  if (engine::Text* t = TimeText.Get())
    t->text = model->NewStepUnlock ? LocalizedLang::GetUIValueByKey("challenge_new")
                                   : engine::NumberFormat::ToString(oldStage) + "/" +
                                         engine::NumberFormat::ToString(model->MaxChallengeStage);
  SetRedPoint();
}

void ChallengeIconUIViewLogic::SetRedPoint() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  const bool ticket = items && items->GetItemNum(static_cast<int>(EItemID::ChallengeTicket)) > 0;
  // Tickets still to be had by coins or video light the point even when none is held.
  const bool show = ticket || (model && (model->GetCointimes() > 0 || model->GetADtimes() > 0));
  if (engine::GameObject* p = RedPoint.Get()) p->SetActive(show);
}

void ChallengeIconUIViewLogic::PlayAim(bool show) {
  MainUIButtonLogic::PlayAim(show);
  if (show && model) arrow.OnShown(*model, BtnImage.Get() ? &BtnImage->transform() : nullptr, loader);
}

void ChallengeIconUIViewLogic::OnClickChallenge() {
  if (IsMutipleTouch() || !model) return;
  model->OpenChallengeView(true);
}

void ChallengeIconUIViewLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &ChallengeIconUIViewLogic::OnUpdateTime));
}

void ChallengeIconUIViewLogic::OnDisable() { RemoveEventListener(UserEventType::UPDATE_TIMER); }

void ChallengeIconUIViewLogic::OnUpdateTime(int, const engine::EventData&) {
  if (model && model->ChallengeLevelIsOpen()) arrow.Tick();
}
