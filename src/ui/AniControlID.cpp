/*
 * Start stores the clip names once, and Update asks for the one at number - 1 every frame: with
 * three clips, 3 plays aniList[2] and 4 plays nothing.
 */
#include "ui/AniControlID.h"

#include "engine/scene/GameObject.h"

namespace Orv {

void AniControlID::Start() {
  engine::Animation* animation = GetComponent<engine::Animation>();
  ani = animation;
  aniList.clear();
  if (!animation) return;
  for (const auto& state : animation->states()) aniList.push_back(state->name);
}

void AniControlID::Update() {
  if (number == 0) return;
  engine::Animation* animation = ani.Get();
  if (!animation || number < 1 || number > static_cast<int>(aniList.size())) return;
  animation->Play(aniList[static_cast<size_t>(number - 1)]);
}

}  // namespace Orv
