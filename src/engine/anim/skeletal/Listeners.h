#pragma once
// A list of callbacks fired together (the original's C# events: `entry.Complete += handler`).
// Removal names the callback again (owner and key); firing walks a copy, so a handler may remove
// itself or add others; an exception inside one is logged and the others still run.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"

namespace engine::skeletal {

void LogListenerError(const char* what);

template <class... Args>
class Listeners {
 public:
  using Fn = Callback<void(Args...)>;
  Listeners& operator+=(Fn f) {
    list_.push_back(std::move(f));
    return *this;
  }
  Listeners& operator+=(std::function<void(Args...)> f) { return *this += Fn::Forever(std::move(f)); }
  Listeners& operator-=(const Fn& f) {
    std::erase_if(list_, [&](const Fn& x) { return x.Matches(f); });
    return *this;
  }
  void Invoke(Args... args) const {
    auto copy = list_;
    for (const Fn& f : copy) {
      try {
        f(args...);
      } catch (const std::exception& e) {
        LogListenerError(e.what());
      } catch (...) {
        LogListenerError("unknown exception");
      }
    }
  }
  void Clear() { list_.clear(); }
  bool empty() const { return list_.empty(); }
  size_t size() const { return list_.size(); }

 private:
  std::vector<Fn> list_;
};

}  // namespace engine::skeletal
