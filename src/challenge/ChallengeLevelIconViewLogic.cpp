/*
 * Drives the countdown icon of the version-1 challenge. UpdateCountTimeShow does the main work: it
 * checks that the period still runs, writes the time left and moves the arrow on by one tick. It
 * is called from init, from each timer event and when a following icon is enabled again. PlayAim
 * offers the arrow, and a tap asks the model to open the map.
 */
#include "challenge/ChallengeLevelIconViewLogic.h"

#include <algorithm>

#include "challenge/ChallengeLevelModel.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "ui/AniButton.h"

void ChallengeLevelIconViewLogic::init() {
  model = ObjectManager::GetInstance().challengeLevelModel.get();
  if (auto* b = dynamic_cast<Orv::AniButton*>(BtnIcon.Get())) {
    b->CanChangeMaterial = false;
    b->EnableClickSound = false;
  }
  SetRedPoint();
  UpdateCountTimeShow();
}

void ChallengeLevelIconViewLogic::SetRedPoint() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  const bool ticket = items && items->GetItemNum(static_cast<int>(EItemID::ChallengeTicket)) > 0;
  if (engine::GameObject* p = RedPoint.Get()) p->SetActive(ticket);
}

void ChallengeLevelIconViewLogic::UpdateCountTimeShow() {
  if (!model || !model->judgeChallengeLevelOpen()) {
    gameObject().SetActive(false);
    return;
  }
  const ChallengeLevelVO& vo = model->challengeLevelVo;
  // The later of clock and last reset counts as now, so a clock set back before the last reset
  // does not lengthen the period. Opened at 1000 for 500 seconds, with a last reset at 1200 and
  // the clock at 1100, 300 seconds are left, not 400.
  const int64_t left = vo.openTime + model->ChallengeDurationTime() - std::max(Orv::TimeManager::GetTimeStamp(true), vo.lastResetTime);
  // Exactly 0 is still shown; only a negative rest closes the period, and the model saves that
  // before the icon hides.
  if (left < 0) {
    model->CloseChallengeLevel();
    gameObject().SetActive(false);
    return;
  }
  if (engine::Text* t = TextTime.Get()) t->text = TimeUtils::GetTimeFormat(left);
  arrow.Tick();
}

void ChallengeLevelIconViewLogic::PlayAim(bool show) {
  MainUIButtonLogic::PlayAim(show);
  if (show && model) arrow.OnShown(*model, BtnImage.Get() ? &BtnImage->transform() : nullptr, loader);
}

void ChallengeLevelIconViewLogic::OnClickUI() {
  if (IsMutipleTouch() || !model) return;
  model->OpenChallengeView(true);
}

void ChallengeLevelIconViewLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &ChallengeLevelIconViewLogic::OnUpdateTime));
  if (following) UpdateCountTimeShow();  // back from being put away: the time left now, not the count it was put away with
}

void ChallengeLevelIconViewLogic::OnDisable() { RemoveEventListener(UserEventType::UPDATE_TIMER); }

void ChallengeLevelIconViewLogic::OnUpdateTime(int, const engine::EventData&) { UpdateCountTimeShow(); }
