#include "home/MainPopWaitClickThrough.h"

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "home/MainPopManager.h"

void MainPopWaitClickThrough::OnPointerClick(engine::PointerEventData& eventData) {
  // What the click would have reached without the blocker: the nearest hit beneath it, and the first
  // object from there upwards that takes clicks.
  std::vector<engine::RaycastResult> hits;
  if (engine::EventSystem* es = engine::EventSystem::current()) es->RaycastAll(eventData, hits);
  engine::GameObject* target = nullptr;
  for (const engine::RaycastResult& hit : hits) {
    engine::GameObject* go = hit.gameObject.Get();
    if (!go || go == &gameObject()) continue;
    target = engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(go);
    break;
  }
  // A click on nothing that answers it leaves the wait as it was.
  if (!target || !MainPopManager::Instance().GiveUpTheWait()) return;
  engine::ExecuteEvents::Execute(target, eventData, engine::ExecuteEvents::pointerClickHandler);
  MainPopManager::Instance().ServeWhatThePlayerOpened();
}
