#include "minigames/wheel/WheelMainUIButtonLogic.h"

#include "core/ObjectManager.h"
#include "home/MainPopManager.h"
#include "minigames/wheel/WheelModel.h"

void WheelMainUIButtonLogic::PlayAim(bool show) {
  PlayShowOrHide(show);
  if (engine::Animation* w = wheelAnim.Get()) w->Play();
}

void WheelMainUIButtonLogic::onClickWheel() {
  if (IsMutipleTouch()) return;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::WHEEL);
  ObjectManager::GetInstance().wheelModel->showWheelView();
}
