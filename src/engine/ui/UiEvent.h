#pragma once
// Events of the UI components (a button's onClick, a slider's onValueChanged): method bindings stored
// with the layout (persistent calls, invoked first) plus listeners added at run time. Copying an event
// (Instantiate) copies the bindings only; run-time listeners stay with the object that added them.
// Listeners are Callbacks: a listener whose owner is gone is skipped and dropped.
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = Callback<void(Args...)>;

  std::vector<PersistentCall> persistentCalls;

  UiEvent() = default;
  UiEvent(const UiEvent& o) : persistentCalls(o.persistentCalls) {}
  UiEvent& operator=(const UiEvent& o) {
    persistentCalls = o.persistentCalls;
    return *this;
  }
  // Moving (a list of events growing) keeps everything.
  UiEvent(UiEvent&&) noexcept = default;
  UiEvent& operator=(UiEvent&&) noexcept = default;

  void AddListener(const Listener& l) { listeners_.push_back(l); }
  // A plain function lives as long as the event; it cannot be removed one by one.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Listener>>>
  void AddListener(F&& fn) {
    listeners_.push_back(Listener::Forever(std::function<void(Args...)>(std::forward<F>(fn))));
  }
  // Removes the listeners with the same owner and key.
  void RemoveListener(const Listener& l) {
    std::erase_if(listeners_, [&](const Listener& x) { return x.Matches(l); });
  }
  // Removes the run-time listeners; layout bindings stay, as in the original.
  void RemoveAllListeners() { listeners_.clear(); }
  int GetPersistentEventCount() const { return static_cast<int>(persistentCalls.size()); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) {
    if (!persistentCalls.empty()) InvokePersistentCalls(persistentCalls, DynamicArg(args...));
    std::erase_if(listeners_, [](const Listener& l) { return !l.OwnerAlive(); });
    std::vector<Listener> copy = listeners_;  // listeners may add or remove listeners
    for (const Listener& l : copy) {
      try {
        l.TryInvoke(args...);
      } catch (const std::exception& e) {
        Debug::LogException(std::string("Exception in a UI event listener: ") + e.what());
      }
    }
  }

 private:
  template <class T>
  static constexpr bool kPassable =
      std::is_arithmetic_v<std::decay_t<T>> || std::is_same_v<std::decay_t<T>, std::string>;
  static EventData DynamicArg() { return {}; }
  template <class First, class... Rest>
  static EventData DynamicArg(const First& first, const Rest&...) {
    if constexpr (kPassable<First>) {
      return EventData(first);
    } else {
      return {};
    }
  }

  std::vector<Listener> listeners_;
};

// Layouts store an event as its method bindings.
template <class... Args>
void VisitCustomField(FieldVisitor& v, const char* name, UiEvent<Args...>& e) {
  v.Calls(name, e.persistentCalls);
}

}  // namespace engine
