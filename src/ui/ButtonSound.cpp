/*
 * Copies SoundName once, at start; later changes to it do not follow.
 */
#include "ui/ButtonSound.h"

#include "engine/scene/GameObject.h"
#include "ui/AniButton.h"

namespace Orv {

void ButtonSound::Start() {
  if (auto* button = gameObject().GetComponent<AniButton>()) button->SoundEffect = SoundName;
}

}  // namespace Orv
