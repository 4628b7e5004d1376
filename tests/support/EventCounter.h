#pragma once
// Counts the raisings of one event id from its construction on, keeping each payload's text.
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
  int count = 0;
  std::vector<std::string> payloads;
  int id_;
};

}  // namespace yelvo::test
