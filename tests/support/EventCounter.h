#pragma once
// Counts the raisings of one event id from its construction on, keeping each payload's text, and
// takes its listener off the bus when it goes (the listener holds its address).
#include <string>
#include <vector>

#include "core/EventManager.h"

namespace yelvo::test {

struct EventCounter {
  explicit EventCounter(int id) : id_(id) {
    Orv::EventManager::Instance().AddEventListener(
        id, Orv::EventListener::Owned(this, "count", [this](int, const engine::EventData& d) {
          ++count;
          payloads.push_back(d.ToString());
        }));
  }
  ~EventCounter() {
    Orv::EventManager::Instance().RemoveEventListener(
        id_, Orv::EventListener::Owned(this, "count", [](int, const engine::EventData&) {}));
  }
  EventCounter(const EventCounter&) = delete;
  EventCounter& operator=(const EventCounter&) = delete;

  int count = 0;
  std::vector<std::string> payloads;
  int id_;
};

}  // namespace yelvo::test
