#include "home/MainUIButtonLogic.h"

#include "engine/input/Input.h"

void MainUIButtonLogic::Awake() {
  if (!btnAnimation.Get()) btnAnimation = engine::Handle<engine::Animation>(GetComponent<engine::Animation>());
}

void MainUIButtonLogic::PlayAim(bool show) {
  engine::Animation* a = btnAnimation.Get();
  if (!a) return;
  a->Stop();
  a->Play(show ? showAnim : hideAnim);
}

bool MainUIButtonLogic::IsMutipleTouch() { return engine::Input::touchCount() > 1; }
