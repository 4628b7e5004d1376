#include "ui/ClickBeneath.h"

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Orv {

engine::GameObject* ClickHandlerBeneath(const engine::GameObject& blocker, engine::PointerEventData& eventData) {
  std::vector<engine::RaycastResult> hits;
  if (engine::EventSystem* es = engine::EventSystem::current()) es->RaycastAll(eventData, hits);
  for (const engine::RaycastResult& hit : hits) {
    engine::GameObject* go = hit.gameObject.Get();
    if (!go || go == &blocker) continue;
    return engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(go);
  }
  return nullptr;
}

}  // namespace Orv
