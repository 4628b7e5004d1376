/*
 * Polls the pointer every frame and plays clips on the animation that Start takes from obj, the
 * pair of begin and idle through a routine.
 */
#include "ui/AniPlay.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "ui/PrimaryPress.h"

namespace Orv {

void AniPlay::Start() {
  if (engine::GameObject* target = obj.Get()) ani = target->GetComponent<engine::Animation>();
}

void AniPlay::Update() {
  if (engine::Input::GetMouseButtonDown(1)) {
    list = {begin, idle};
    StartRoutine(PlayList());
  }
  if (PrimaryPressThisFrame() && obj.Get()) {
    if (engine::Animation* animation = ani.Get()) animation->Play(over);
  }
}

engine::Routine AniPlay::PlayList() {
  // A copy, because another secondary press assigns list while this routine may be waiting between
  // clips.
  const std::vector<std::string> clips = list;
  for (const std::string& name : clips) {
    engine::Animation* animation = ani.Get();
    if (!animation) co_return;
    engine::Debug::Log(name);
    animation->CrossFade(name);
    engine::AnimationClip* clip = animation->GetClip(name);
    co_await engine::WaitForSeconds(clip ? clip->length : 0.0f);
  }
}

}  // namespace Orv
