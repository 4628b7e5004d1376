/*
 * Runs an offer's count-down on its home icon. Enabling the icon subscribes it to the timer event,
 * and every tick works out the time left afresh from the saved start and the row's duration, so
 * nothing drifts while the icon is away. The offer's own start, duration, stage setter and view
 * come from the derived icon.
 */
#include "seasonevents/ExchangeOfferIconBase.h"

#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "seasonevents/ExchangeModel.h"

void ExchangeOfferIconBase::init() { UpdateCountTimeShow(); }

void ExchangeOfferIconBase::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &ExchangeOfferIconBase::OnUpdateTime));
  if (following) UpdateCountTimeShow();  // back from being put away: the time left now, not the count it was put away with
}

void ExchangeOfferIconBase::OnDisable() { RemoveEventListener(UserEventType::UPDATE_TIMER); }

void ExchangeOfferIconBase::OnUpdateTime(int, const engine::EventData&) { UpdateCountTimeShow(); }

void ExchangeOfferIconBase::UpdateCountTimeShow() {
  exchangeModel = ObjectManager::GetInstance().exchangeModel.get();
  exchangeShopVo = exchangeModel ? &exchangeModel->GetExchangeShopVo() : nullptr;
  const INoviceExchangeVO* row = exchangeModel ? exchangeModel->GetExchangeConfig() : nullptr;
  if (!row || !exchangeShopVo) {
    gameObject().SetActive(false);
    return;
  }
  // With start 1000 and duration 600 the icon still shows 0 at 1600; at 1601 the result is -1 and
  // the offer expires.
  const int64_t remaining = StartTime(*exchangeShopVo) + Duration(*row) - Orv::TimeManager::GetTimeStamp(true);
  if (remaining < 0) {
    SetStage(*exchangeModel, 2);
    gameObject().SetActive(false);
    return;
  }
  if (engine::Text* t = TextTime.Get()) t->text = TimeUtils::GetTimeFormat(remaining);
}

void ExchangeOfferIconBase::OnClickUI() {
  if (IsMutipleTouch()) return;
  OpenView();
}
