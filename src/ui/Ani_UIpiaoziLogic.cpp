/*
 * Shows a number, 5 as "+5", and times its own closing: PlayTextAnim starts the clip together with
 * a routine that waits out the clip's length.
 */
#include "ui/Ani_UIpiaoziLogic.h"

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"

namespace Orv {

void Ani_UIpiaoziLogic::OnEnter() {
  Data = GetViewData<Ani_UIpiaoziData>();
  if (!Data) Data = std::make_shared<Ani_UIpiaoziData>();
}

void Ani_UIpiaoziLogic::PlayTextAnim(int number, engine::Action onComplete) {
  if (engine::Text* label = numLab.Get()) label->text = "+" + std::to_string(number);
  auto* animation = GetComponent<engine::Animation>();
  engine::AnimationClip* clip = animation ? animation->GetClip(kClip) : nullptr;
  // onComplete is not called on this path, so a caller must not depend on it when the clip is
  // missing.
  if (!clip) return;
  animation->Play(kClip);
  StartRoutine(FinishAfter(clip->length, std::move(onComplete)));
}

engine::Routine Ani_UIpiaoziLogic::FinishAfter(float seconds, engine::Action onComplete) {
  co_await engine::WaitForSecondsRealtime(seconds);
  // Called before the close, while the view is still there.
  if (onComplete) onComplete();
  CloseView(false);
}

void Ani_UIpiaoziLogic::CloseCountCallBack() {
  EventManager::Instance().DispatchEvent(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
}

}  // namespace Orv
