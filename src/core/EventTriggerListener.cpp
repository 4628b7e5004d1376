/*
 * Gives an object a single shared relay through Add, and reports each click first without and then
 * with its event data.
 */
#include "core/EventTriggerListener.h"

namespace Orv {

EventTriggerListener* EventTriggerListener::Add(engine::GameObject& go) {
  if (auto* l = go.GetComponent<EventTriggerListener>()) return l;
  return &go.AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData& e) {
  onClick();
  onEventClick(e);
}

}  // namespace Orv
