/*
 * Finds or adds the entry for an event kind and invokes the callbacks of matching entries in list
 * order.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

UiEvent<BaseEventData&>& EventTrigger::GetOrAddEntry(EventTriggerType id) {
  for (Entry& e : triggers)
    if (e.eventID == id) return e.callback;
  // The returned reference points into the vector, so adding another entry can invalidate it.
  triggers.push_back({id, {}});
  return triggers.back().callback;
}

void EventTrigger::OnMove(AxisEventData& e) { Run(EventTriggerType::Move, e); }

void EventTrigger::Run(EventTriggerType id, BaseEventData& e) {
  // Index walk: a callback may add entries.
  for (size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i].eventID != id) continue;
    triggers[i].callback.Invoke(e);
  }
}

}  // namespace engine
