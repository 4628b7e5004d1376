#include "sceneevents/SceneEventBubbleLogic.h"

#include "characters/BubbleViewLogic.h"
#include "engine/scene/GameObject.h"
#include "story/VxStoryManager.h"

void SceneEventBubbleLogic::HideBubble(bool) {
  Character = {};
  if (BubbleViewLogic* view = VxStoryManager::Instance().Bubble()) {
    view->CollectSceneBubble(this);
    return;
  }
  gameObject().SetActive(false);
}
