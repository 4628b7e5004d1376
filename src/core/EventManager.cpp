#include "core/EventManager.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace Orv {

EventManager& EventManager::Instance() { return engine::Singleton<EventManager>::Instance(); }

void EventManager::AddEventListener(int tag, const EventListener& listener) {
  if (!listener) return;
  auto& list = eventCache_[tag];
  for (const auto& e : list)
    if (*e.listener == listener) return;
  list.push_back({std::make_shared<const EventListener>(listener), nextSeq_++});
}

void EventManager::RemoveEventListener(int tag, const EventListener& listener) {
  auto it = eventCache_.find(tag);
  if (it == eventCache_.end()) return;
  auto& list = it->second;
  for (size_t i = 0; i < list.size(); ++i) {
    if (*list[i].listener == listener) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void EventManager::RemoveAllListener() { eventCache_.clear(); }

int EventManager::ListenerCount(int tag) const {
  auto it = eventCache_.find(tag);
  return it == eventCache_.end() ? 0 : static_cast<int>(it->second.size());
}

void EventManager::DispatchEvent(int tag, const engine::EventData& data) {
  auto it = eventCache_.find(tag);
  if (it == eventCache_.end() || it->second.empty()) return;
  // Entries only ever move down (removals) or get appended above (new registrations, with higher
  // sequence numbers), so the next listener to call is always the highest-placed entry older than
  // the one just called. This calls every listener present at the start at most once, even when a
  // listener removes entries below itself, and never one registered during the walk.
  uint64_t bound = it->second.back().seq + 1;
  size_t i = it->second.size();
  for (;;) {
    // Listeners may add tags (rehash) or wipe the bus, so the list is looked up again at each step.
    auto cur = eventCache_.find(tag);
    if (cur == eventCache_.end()) return;
    auto& list = cur->second;
    if (i > list.size()) i = list.size();
    while (i > 0 && list[i - 1].seq >= bound) --i;
    if (i == 0) return;
    --i;
    bound = list[i].seq;
    if (!list[i].listener->OwnerAlive()) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    std::shared_ptr<const EventListener> call = list[i].listener;
    // One listener's fault must not keep the event from the others.
    try {
      (*call)(tag, data);
    } catch (const std::exception& e) {
      engine::Debug::LogException("Exception in a listener of event " + std::to_string(tag) + ": " + e.what());
    } catch (...) {
      engine::Debug::LogException("Unknown exception in a listener of event " + std::to_string(tag));
    }
  }
}

}  // namespace Orv
