#pragma once
// Waiting work kept by whom it is for (a client address): each client's items in the order they came,
// the clients served in turn, so that one client's thousand items wait behind its own and everyone else
// still has the next turn. Not locked: its owner holds its own lock around it.
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace gameserver {

template <class T>
class FairQueue {
 public:
  void Push(const std::string& who, T item) {
    auto& queue = queues_[who];
    if (queue.empty()) rotation_.push_back(who);
    queue.push_back(std::move(item));
  }

  bool Empty() const { return rotation_.empty(); }

  // The first item of the first client in turn that `may(who)` lets take one; that client then waits for
  // everyone else's turn. None when no client with an item may.
  template <class May>
  std::optional<std::pair<std::string, T>> Pop(const May& may) {
    for (auto it = rotation_.begin(); it != rotation_.end(); ++it) {
      if (!may(*it)) continue;
      std::string who = std::move(*it);
      rotation_.erase(it);
      auto queue = queues_.find(who);
      T item = std::move(queue->second.front());
      queue->second.pop_front();
      if (queue->second.empty())
        queues_.erase(queue);
      else
        rotation_.push_back(who);
      return std::make_pair(std::move(who), std::move(item));
    }
    return std::nullopt;
  }

  // Takes out the first of `who`'s items that `match` picks; false when none does.
  template <class Match>
  bool Remove(const std::string& who, const Match& match) {
    const auto queue = queues_.find(who);
    if (queue == queues_.end()) return false;
    for (auto it = queue->second.begin(); it != queue->second.end(); ++it) {
      if (!match(*it)) continue;
      queue->second.erase(it);
      if (queue->second.empty()) {
        queues_.erase(queue);
        for (auto r = rotation_.begin(); r != rotation_.end(); ++r)
          if (*r == who) {
            rotation_.erase(r);
            break;
          }
      }
      return true;
    }
    return false;
  }

  // Every item, the queue left empty.
  template <class Each>
  void Drain(const Each& each) {
    for (auto& [who, queue] : queues_)
      for (T& item : queue) each(item);
    queues_.clear();
    rotation_.clear();
  }

 private:
  std::unordered_map<std::string, std::deque<T>> queues_;
  std::deque<std::string> rotation_;  // the clients with items, the next in turn first
};

}  // namespace gameserver
