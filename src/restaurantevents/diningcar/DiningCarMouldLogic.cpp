/*
 * Switches the map object on and off from the event's status, with the same Refresh behind each
 * trigger: waking, the open event and the timer. The two subscriptions differ in lifetime: the
 * open listener lasts from Awake to destruction and so still works on an inactive object, while
 * the timer listener comes and goes with enabling.
 */
#include "restaurantevents/diningcar/DiningCarMouldLogic.h"

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"
#include "engine/scene/GameObject.h"
#include "restaurantevents/diningcar/DiningCarModel.h"

DiningCarMouldLogic::~DiningCarMouldLogic() {
  // The bus can be gone before this object at shutdown, so it is asked for only while it exists.
  if (!engine::Singleton<Orv::EventManager>::Exists()) return;
  auto& bus = Orv::EventManager::Instance();
  if (listening_) bus.RemoveEventListener(UserEventType::DINING_CAR_OPEN_EVENT, engine::Bind(this, &DiningCarMouldLogic::OnOpenEvent));
  bus.RemoveEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &DiningCarMouldLogic::OnTimer));
}

void DiningCarMouldLogic::Awake() {
  if (!listening_) {
    Orv::EventManager::Instance().AddEventListener(UserEventType::DINING_CAR_OPEN_EVENT,
                                                   engine::Bind(this, &DiningCarMouldLogic::OnOpenEvent));
    listening_ = true;
  }
  Refresh();
}

void DiningCarMouldLogic::OnEnable() {
  Orv::EventManager::Instance().AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &DiningCarMouldLogic::OnTimer));
}

void DiningCarMouldLogic::OnDisable() {
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &DiningCarMouldLogic::OnTimer));
}

void DiningCarMouldLogic::OnOpenEvent(int, const engine::EventData&) { Refresh(); }
void DiningCarMouldLogic::OnTimer(int, const engine::EventData&) { Refresh(); }

void DiningCarMouldLogic::Refresh() {
  DiningCarModel* model = ObjectManager::GetInstance().diningCarModel.get();
  // Without a model the status counts as NONE, which hides the object.
  const ActivityStatus s = model ? model->GetStatus(true) : ActivityStatus::NONE;
  gameObject().SetActive(s == ActivityStatus::PLAYING || s == ActivityStatus::SHOW || s == ActivityStatus::REWARD);
}
