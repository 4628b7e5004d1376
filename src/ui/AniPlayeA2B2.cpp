/*
 * Both hooks switch the one EffectObj, so a press while it is already shown changes nothing.
 */
#include "ui/AniPlayeA2B2.h"

#include "engine/scene/GameObject.h"

namespace Orv {

void AniPlayeA2B2::ShowEffect() {
  if (engine::GameObject* effect = EffectObj.Get()) effect->SetActive(true);
}

void AniPlayeA2B2::OnSwitchedBack() {
  if (engine::GameObject* effect = EffectObj.Get()) effect->SetActive(false);
}

}  // namespace Orv
