/*
 * Mirrors this component's bus registrations in a local cache of one listener per tag, and passes
 * itself to the scheduler as the owner of its timers. Clear can therefore undo both without help
 * from the caller.
 */
#include "core/EventTarget.h"

namespace Orv {

void EventTarget::AddEventListener(int tag, const EventListener& listener) {
  // To change the listener of a tag, remove the old one first.
  if (!listener || eventCache_.contains(tag)) return;
  eventCache_.insert_or_assign(tag, listener);
  EventManager::Instance().AddEventListener(tag, listener);
}

void EventTarget::RemoveEventListener(int tag) {
  const EventListener* listener = eventCache_.get(tag);
  if (!listener) return;
  // The pointer leads into the cache, so the bus has to be called before the entry is erased.
  EventManager::Instance().RemoveEventListener(tag, *listener);
  eventCache_.erase(tag);
}

void EventTarget::DispatchEvent(int tag, const engine::EventData& data) {
  EventManager::Instance().DispatchEvent(tag, data);
}

void EventTarget::ScheduleOnce(const ScheduleAction& action) { TimeManager::Instance().ScheduleOnce(action, this); }

void EventTarget::Schedule(const ScheduleAction& action, float duration, int repeatTimes, float delay) {
  TimeManager::Instance().Schedule(this, action, duration, repeatTimes, delay);
}

void EventTarget::UnSchedule(const ScheduleAction& action) { TimeManager::Instance().UnSchedule(action, this); }

void EventTarget::Clear() {
  auto& bus = EventManager::Instance();
  // The bus finds entries by equality, so the cached listeners are needed until this loop ends.
  for (const auto& [tag, listener] : eventCache_) bus.RemoveEventListener(tag, listener);
  eventCache_.clear();
  TimeManager::Instance().ClearSchedule(this);
}

}  // namespace Orv
