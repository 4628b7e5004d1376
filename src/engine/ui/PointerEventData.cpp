/*
 * Resolves the handles held in event data at the moment of asking, so an object or raycaster that
 * is gone yields null or an invalid hit.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool RaycastResult::isValid() const { return module.Get() != nullptr && gameObject.Get() != nullptr; }

BaseEventData::BaseEventData(EventSystem* es) : eventSystem(es) {}

GameObject* BaseEventData::selectedObject() const {
  EventSystem* es = eventSystem.Get();
  return es ? es->currentSelectedGameObject() : nullptr;
}

void PointerEventData::SetPointerPress(GameObject* go) {
  // Setting the same object again returns early, so lastPress is not overwritten. Press A then
  // null leaves lastPress at A, ready for comparison with the next press.
  if (pointerPress.Get() == go) return;
  lastPress = pointerPress;
  pointerPress = Handle<GameObject>(go);
}

Camera* PointerEventData::enterEventCamera() const {
  BaseRaycaster* m = pointerCurrentRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  BaseRaycaster* m = pointerPressRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

}  // namespace engine
