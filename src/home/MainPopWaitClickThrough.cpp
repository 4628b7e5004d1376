#include "home/MainPopWaitClickThrough.h"

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "home/MainPopManager.h"

void MainPopWaitClickThrough::OnPointerClick(engine::PointerEventData& eventData) {
  // The queue lets the blocker go first, so the raycast below no longer meets it.
  if (!MainPopManager::Instance().GiveUpTheWait()) return;
  std::vector<engine::RaycastResult> hits;
  if (engine::EventSystem* es = engine::EventSystem::current()) es->RaycastAll(eventData, hits);
  for (const engine::RaycastResult& hit : hits) {
    engine::GameObject* go = hit.gameObject.Get();
    if (!go || go == &gameObject()) continue;
    if (engine::ExecuteEvents::ExecuteHierarchy(go, eventData, engine::ExecuteEvents::pointerClickHandler)) return;
  }
}
