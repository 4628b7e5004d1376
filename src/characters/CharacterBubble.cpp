#include "characters/CharacterBubble.h"

#include <algorithm>

#include "characters/CharacterBase.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "skins/BubbleDressupItemLogic.h"

void CharacterBubble::InitCharacterBubble(CharacterBase& parent) {
  character = engine::Handle<CharacterBase>(&parent);
  gameObject().set_name("bubblePos");
  transform().SetParent(&parent.transform(), false);
  transform().set_localPosition({0, 0, 0});
  // The anchor stands on the highest top of the model's parts, measured in the figure's own height.
  float top = 0;
  const float base = parent.transform().position().y;
  for (auto* r : parent.gameObject().GetComponentsInChildren<engine::Renderer>()) {
    if (!dynamic_cast<engine::SkinnedMeshRenderer*>(r) && !dynamic_cast<engine::MeshRenderer*>(r)) continue;
    top = std::max(top, r->bounds().max().y - base);
  }
  transform().set_localPosition({0, top, 0});
}

void CharacterBubble::UpdatePos(engine::Vector3 curBubblePos) {
  BubbleDressupItemLogic* bubble = dressupBubble.Get();
  if (bubble && bubble->transform().localPosition() != curBubblePos) bubble->transform().set_localPosition(curBubblePos);
}

void CharacterBubble::StopCharacterAI() {
  CharacterBase* cha = character.Get();
  if (!cha) return;
  cha->StopAI();
  cha->SetAngle(180);
}

void CharacterBubble::PlayCharacterAI() {
  if (CharacterBase* cha = character.Get()) cha->PlayAI();
}
