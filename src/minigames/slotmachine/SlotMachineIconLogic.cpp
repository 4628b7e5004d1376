/*
 * Keeps the home icon's countdown current and opens the machine on a tap. Showing, re-enabling and
 * the one-second tick in Update all end in Refresh, which reads the text from SlotMachineModel and
 * asks for the red point to be judged again.
 */
#include "minigames/slotmachine/SlotMachineIconLogic.h"

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "home/MainPopManager.h"
#include "home/RedPointConditionType.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "ui/ViewManager.h"

void SlotMachineIconLogic::init() { Refresh(); }

void SlotMachineIconLogic::Refresh() {
  // An icon without a text field still sends the red point event.
  if (engine::Text* t = text.Get()) t->set_text(ObjectManager::GetInstance().slotMachineModel->GetCountDownShow());
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT,
                                              static_cast<int>(RedPointConditionType::Condition_SlotMachineBtn));
}

void SlotMachineIconLogic::Update() {
  delyTime += engine::Time::deltaTime();
  // A long frame is caught up in whole seconds and the rest is kept: 2.5 gathered seconds refresh
  // twice and leave 0.5.
  while (delyTime > 1) {
    delyTime -= 1;
    Refresh();
  }
}

void SlotMachineIconLogic::OnEnable() {
  MainUIButtonLogic::OnEnable();
  delyTime = 0;
  if (following) Refresh();
}

void SlotMachineIconLogic::OnClickUI() {
  if (IsMutipleTouch()) return;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::SLOTMACHINE);
  Orv::ViewManager::Instance().ShowView<SlotMachineViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
}
