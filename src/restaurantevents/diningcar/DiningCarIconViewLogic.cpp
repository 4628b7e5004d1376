#include "restaurantevents/diningcar/DiningCarIconViewLogic.h"

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "home/MainPopManager.h"
#include "restaurantevents/EventParams.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "ui/ViewManager.h"

void DiningCarIconViewLogic::init() {
  OnUpdateTimer();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::DINING_CAR_OPEN_EVENT);
}

void DiningCarIconViewLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &DiningCarIconViewLogic::OnUpdateTimer));
  // Back from being put away: the days left now, not the count it was put away with.
  if (following) OnUpdateTimer();
}

void DiningCarIconViewLogic::OnDisable() { RemoveEventListener(UserEventType::UPDATE_TIMER); }

void DiningCarIconViewLogic::OnUpdateTimer(int, const engine::EventData&) {
  DiningCarModel* model = ObjectManager::GetInstance().diningCarModel.get();
  engine::Text* label = TimeLab.Get();
  if (!model || !label) return;
  const ActivityStatus status = model->GetStatus(true);
  const std::string text = EventParams::CountDownText(status, model->GetCountDown(status));
  if (text.empty()) {
    gameObject().SetActive(false);
    return;
  }
  label->text = text;
}

void DiningCarIconViewLogic::OnClickUI() {
  if (IsMutipleTouch()) return;
  auto data = std::make_shared<DiningCarViewData>();
  data->state = 2;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::DINING_CAR);
  Orv::ViewManager::Instance().ShowView<DiningCarViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
