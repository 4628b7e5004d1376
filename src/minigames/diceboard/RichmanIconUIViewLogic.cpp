#include "minigames/diceboard/RichmanIconUIViewLogic.h"

#include <memory>

#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "home/MainPopManager.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/diceboard/RichmanViewData.h"
#include "minigames/diceboard/RichmanViewLogic.h"
#include "ui/ViewManager.h"

void RichmanIconUIViewLogic::init() {
  UpdateCountTimeShow();
  _UpdateRedPointShow();
}

void RichmanIconUIViewLogic::UpdateCountTimeShow() {
  ObjectManager::GetInstance().richmanModel->UpdateIconViewUI(&gameObject(), TimeLab.Get());
}

void RichmanIconUIViewLogic::_UpdateRedPointShow() {
  if (engine::GameObject* red = RedImg.Get()) red->SetActive(ObjectManager::GetInstance().richmanModel->CheckRedPointState());
}

void RichmanIconUIViewLogic::OnUpdateTime(int, const engine::EventData&) {
  UpdateCountTimeShow();
  _UpdateRedPointShow();
}

void RichmanIconUIViewLogic::OnEnable() {
  MainUIButtonLogic::OnEnable();
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &RichmanIconUIViewLogic::OnUpdateTime));
  // Back from being put away: the days left now, not the count it was put away with.
  if (following) UpdateCountTimeShow();
}

void RichmanIconUIViewLogic::OnDisable() {
  RemoveEventListener(UserEventType::UPDATE_TIMER);
  MainUIButtonLogic::OnDisable();
}

void RichmanIconUIViewLogic::OnDestroy() {
  Clear();
  MainUIButtonLogic::OnDestroy();
}

void RichmanIconUIViewLogic::OnClickUI() {
  if (IsMutipleTouch()) return;
  auto data = std::make_shared<RichmanViewData>();
  data->state = 2;
  // Opened by hand, the board spends a showing the home queue still holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::RICHMAN);
  Orv::ViewManager::Instance().ShowView<RichmanViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
