#include "restaurantevents/pizza/TakeawayIconUIViewLogic.h"

#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "home/MainPopManager.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "ui/ViewManager.h"

void TakeawayIconUIViewLogic::init() {
  OnUpdateTimer();
  TakeawayModel* model = ObjectManager::GetInstance().takeawayModel.get();
  if (model && model->m_LevelCollectNum >= 1) model->m_LevelCollectNum = 0;
}

void TakeawayIconUIViewLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &TakeawayIconUIViewLogic::OnUpdateTimer));
  // Back from being put away: the days left now, not the count it was put away with.
  if (following) OnUpdateTimer();
}

void TakeawayIconUIViewLogic::OnDisable() { RemoveEventListener(UserEventType::UPDATE_TIMER); }

void TakeawayIconUIViewLogic::OnUpdateTimer(int, const engine::EventData&) {
  TakeawayModel* model = ObjectManager::GetInstance().takeawayModel.get();
  if (!model) return;
  model->UpdateIconViewUI(&gameObject(), TimeLab.Get());
  if (engine::GameObject* red = RedImg.Get()) red->SetActive(model->CheckRedPointState());
}

void TakeawayIconUIViewLogic::OnClickUI() {
  if (IsMutipleTouch()) return;
  auto data = std::make_shared<TakeawayViewData>();
  data->state = 2;
  // Opened by hand, the screen spends a showing the home queue still holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::TAKEAWAY);
  Orv::ViewManager::Instance().ShowView<TakeawayViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
