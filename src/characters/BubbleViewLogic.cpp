#include "characters/BubbleViewLogic.h"

#include "core/CallTrace.h"
#include "engine/scene/Transform.h"

void BubbleViewLogic::OnEnter() {
  engine::Handle<engine::GameObject>* holders[] = {&poolGo, &EmojiParent, &TextParent, &HireParent, &DressupParent};
  for (size_t i = 0; i < std::size(holders); ++i) {
    engine::Handle<engine::GameObject>& holder = *holders[i];
    if (!holder.Get()) holder = &engine::GameObject::Create(kHolders[i], &gameObject().transform());
    holder->transform().SetSiblingIndex(static_cast<int>(i));
  }
  poolGo->SetActive(false);
}

void BubbleViewLogic::SayBubble(int32_t chaId, const std::string& textKey, bool isLeft, float time) {
  bubbles.push_back({chaId, textKey, isLeft, time});
  Orv::CallTrace::Record("BubbleViewLogic.SayBubble " + std::to_string(chaId) + " " + textKey);
}
