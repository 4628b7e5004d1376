#pragma once
// Base of views and other scene components that talk to the event bus and the scheduler: it keeps
// the one listener it registered per tag and owns the timers it started, so that Clear() (called by
// the view base when a view closes) removes all of them at once.
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "engine/scene/Component.h"
#include "engine/text/OrderedDict.h"

namespace Orv {

class EventTarget : public engine::Component {
 public:
  // Registers on the bus unless this component already has a listener for the tag (the first stays).
  void AddEventListener(int tag, const EventListener& listener);
  void RemoveEventListener(int tag);
  void DispatchEvent(int tag, const engine::EventData& data = {});

  template <EventTag T>
    requires(!std::is_same_v<T, int>)
  void AddEventListener(T tag, const EventListener& listener) {
    AddEventListener(TagValue(tag), listener);
  }
  template <EventTag T>
    requires(!std::is_same_v<T, int>)
  void RemoveEventListener(T tag) {
    RemoveEventListener(TagValue(tag));
  }
  template <EventTag T>
    requires(!std::is_same_v<T, int>)
  void DispatchEvent(T tag, const engine::EventData& data = {}) {
    DispatchEvent(TagValue(tag), data);
  }

  // Timers owned by this component.
  void ScheduleOnce(const ScheduleAction& action);
  void Schedule(const ScheduleAction& action, float duration, int repeatTimes, float delay);
  void UnSchedule(const ScheduleAction& action);

  // Removes this component's listeners from the bus and all of its timers.
  void Clear();

  bool HasListener(int tag) const { return eventCache_.contains(tag); }

 private:
  engine::OrderedDict<int, EventListener> eventCache_;
};

}  // namespace Orv
