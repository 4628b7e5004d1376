#include "home/MainUIButtonLogic.h"

#include "engine/anim/AnimationClip.h"
#include "engine/input/Input.h"

void MainUIButtonLogic::Awake() {
  if (!btnAnimation.Get()) btnAnimation = engine::Handle<engine::Animation>(GetComponent<engine::Animation>());
}

void MainUIButtonLogic::PlayAim(bool show) { PlayShowOrHide(show); }

// An icon whose layout brings no clip of the name (a picture-only icon, or one with only its pop-in)
// takes the home buttons' own show and hide clips, so that it hides and comes back with the rest.
void MainUIButtonLogic::PlayShowOrHide(bool show) {
  const std::string& name = show ? showAnim : hideAnim;
  engine::Animation* a = btnAnimation.Get();
  if (!a || !a->GetClip(name)) {
    auto clip = engine::AnimationClip::Find(std::string(kSharedClipFolder) + name);
    if (!clip) return;
    if (!a) {
      a = &gameObject().AddComponent<engine::Animation>();
      a->playAutomatically = false;
      btnAnimation = engine::Handle<engine::Animation>(a);
    }
    a->AddClip(clip, name);
  }
  a->Stop();
  a->Play(name);
}

bool MainUIButtonLogic::IsMutipleTouch() { return engine::Input::touchCount() > 1; }
