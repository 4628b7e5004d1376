#include "minigames/wheel/WheelMainUIButtonLogic.h"

#include "core/ObjectManager.h"
#include "minigames/wheel/WheelModel.h"

void WheelMainUIButtonLogic::PlayAim(bool show) {
  PlayShowOrHide(show);
  if (engine::Animation* w = wheelAnim.Get()) w->Play();
}

void WheelMainUIButtonLogic::onClickWheel() {
  if (IsMutipleTouch()) return;
  ObjectManager::GetInstance().wheelModel->showWheelView();
}
