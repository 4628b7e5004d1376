/*
 * Forwards pointer events from the object that was hit to the one beneath it. Each handler goes
 * through Pass, which finds the target by a fresh raycast and remembers it in mPreSceneObject for
 * the next event.
 */
#include "core/EventPenetration.h"

#include <vector>

#include "engine/ui/EventSystem.h"

namespace Orv {

engine::GameObject* EventPenetration::Beneath(const engine::PointerEventData& e) const {
  engine::EventSystem* system = engine::EventSystem::current();
  if (!system) return nullptr;
  std::vector<engine::RaycastResult> hits;
  system->RaycastAll(e, hits);
  // Without this exclusion the event could be sent straight back to the object it came from.
  const engine::GameObject* receiver = e.pointerCurrentRaycast.gameObject.Get();
  for (const auto& hit : hits) {
    engine::GameObject* go = hit.gameObject.Get();
    if (go && go != receiver) return go;
  }
  return nullptr;
}

template <class H>
void EventPenetration::Pass(engine::PointerEventData& e, engine::ExecuteEvents::EventFunction<H> fn) {
  engine::GameObject* target = Beneath(e);
  engine::GameObject* previous = mPreSceneObject.Get();
  // After a down on A, an up over B reaches A here and B below, and B is then remembered. With no
  // target, A stays remembered.
  if (previous && previous != target) engine::ExecuteEvents::Execute<H>(previous, e, fn);
  if (!target) return;
  engine::ExecuteEvents::Execute<H>(target, e, fn);
  mPreSceneObject = target;
}

void EventPenetration::OnPointerDown(engine::PointerEventData& e) {
  Pass<engine::IPointerDownHandler>(e, engine::ExecuteEvents::pointerDownHandler);
}

void EventPenetration::OnPointerUp(engine::PointerEventData& e) {
  Pass<engine::IPointerUpHandler>(e, engine::ExecuteEvents::pointerUpHandler);
}

void EventPenetration::OnPointerClick(engine::PointerEventData& e) {
  CallBack();
  Pass<engine::ISubmitHandler>(e, engine::ExecuteEvents::submitHandler);
  Pass<engine::IPointerClickHandler>(e, engine::ExecuteEvents::pointerClickHandler);
}

}  // namespace Orv
