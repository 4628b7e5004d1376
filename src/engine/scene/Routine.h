#pragma once
// Routines: C++20 coroutines resumed by the engine once per frame, hosted by a component.
//
//   Routine Blink() { while (true) { co_await WaitForSeconds(0.5f); ... } }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. It stops when its host component is disabled, its
// object deactivated or destroyed, or when stopped by its handle. Seconds accumulate the frame delta
// in float, starting with the frame after the wait began.
//
// GCC 12 can destroy a temporary of a co_await expression twice. A condition that captures an owning
// value (a shared_ptr) must be built as a named local first:
//   WaitUntil wait([req] { return req->IsDone(); });
//   co_await wait;
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealtimeSeconds, EndOfFrame, Until, Child };

struct RoutineState;

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    float target = 0;
    float elapsed = 0;
    int64_t sinceFrame = 0;
    std::function<bool()> until;
    std::shared_ptr<RoutineState> child;
    std::exception_ptr error;
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  bool Valid() const { return static_cast<bool>(h_); }

 private:
  Handle h_;
};

// co_await on a routine: starts it as a child on the same host and resumes when it ends.
struct RoutineChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle parent);
  void await_resume() const noexcept {}
};
inline RoutineChildAwaiter operator co_await(Routine&& r) { return RoutineChildAwaiter{std::move(r)}; }

// Awaitables.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
struct NextFrame : WaitBase {
  void await_suspend(Routine::Handle h) const;
};
struct WaitForSeconds : WaitBase {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const;
};
struct WaitForSecondsRealtime : WaitBase {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const;
};
struct WaitForEndOfFrame : WaitBase {
  void await_suspend(Routine::Handle h) const;
};
// Resumes on the first frame (after this one) where the condition holds.
struct WaitUntil : WaitBase {
  explicit WaitUntil(std::function<bool()> c) : cond(std::move(c)) {}
  std::function<bool()> cond;
  void await_suspend(Routine::Handle h) const;
};
inline WaitUntil WaitWhile(std::function<bool()> c) {
  return WaitUntil([c = std::move(c)] { return !c(); });
}

// Identifies a started routine for StopRoutine.
struct RoutineRef {
  std::weak_ptr<RoutineState> state;
  bool Running() const;
};

}  // namespace engine
