#include "minigames/wheel/WheelMainUIButtonLogic.h"

#include "core/ObjectManager.h"
#include "home/MainPopManager.h"
#include "minigames/wheel/WheelModel.h"
#include "player/LocalizedLang.h"

void WheelMainUIButtonLogic::init() { UpdateLabel(); }

void WheelMainUIButtonLogic::OnEnable() {
  MainUIButtonLogic::OnEnable();
  // Back from being put away (a spin may have been made meanwhile): what the next tap gives now.
  UpdateLabel();
}

void WheelMainUIButtonLogic::UpdateLabel() {
  engine::Text* label = TimeLab.Get();
  if (!label) return;
  const WheelModel* wheel = ObjectManager::GetInstance().wheelModel.get();
  const bool free = wheel && wheel->getPriceItemVO().num <= 0;
  label->set_text(LocalizedLang::GetUIValueByKey(free ? "Spin_Free" : "Spin"));
}

void WheelMainUIButtonLogic::PlayAim(bool show) {
  if (show) UpdateLabel();  // coming back as the wheel's screen closes, after a spin
  PlayShowOrHide(show);
  if (engine::Animation* w = wheelAnim.Get()) w->Play();
}

void WheelMainUIButtonLogic::onClickWheel() {
  if (IsMutipleTouch()) return;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::WHEEL);
  ObjectManager::GetInstance().wheelModel->showWheelView();
}
