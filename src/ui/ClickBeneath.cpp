/*
 * Repeats the raycast at the pointer and returns the click handler for the first hit that the
 * given test does not pass over; the single-blocker form supplies an identity test.
 */
#include "ui/ClickBeneath.h"

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Orv {

engine::GameObject* ClickHandlerBeneath(const engine::GameObject& blocker, engine::PointerEventData& eventData) {
  return ClickHandlerBeneath(eventData, [&blocker](const engine::GameObject& go) { return &go == &blocker; });
}

engine::GameObject* ClickHandlerBeneath(engine::PointerEventData& eventData,
                                        const std::function<bool(const engine::GameObject&)>& over) {
  std::vector<engine::RaycastResult> hits;
  if (engine::EventSystem* es = engine::EventSystem::current()) es->RaycastAll(eventData, hits);
  for (const engine::RaycastResult& hit : hits) {
    engine::GameObject* go = hit.gameObject.Get();
    if (!go || over(*go)) continue;
    // This hit decides alone: if nothing from it upwards takes clicks, the result is null and
    // later hits are not tried.
    return engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(go);
  }
  return nullptr;
}

}  // namespace Orv
