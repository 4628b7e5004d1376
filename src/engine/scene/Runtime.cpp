/*
 * Runs components, coroutine routines and deferred destroys through the phases of a frame.
 * Components are held by ObjectId and resolved again at each use, so one destroyed during a phase
 * turns up as null instead of a dangling pointer. An awaiter writes a routine's wait into its
 * promise, ReadyToResume tests it, and Resume continues the routine and passes a finished one to
 * FinishRoutine. User code can grow the lists while they are walked, so the update and routine
 * loops go by index up to the size at entry. BeginFrame has to advance the frame counter between
 * frames, since waits compare against it.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTable.h"
#include "engine/scene/Scene.h"

namespace engine {

// Frees a coroutine still suspended when its last owner goes, as when Reset clears the routine
// list. The finish and stop paths empty the handle after destroying it, so a frame is destroyed
// once.
RoutineState::~RoutineState() {
  if (handle) handle.destroy();
}

bool RoutineRef::Running() const {
  auto s = state.lock();
  return s && !s->done && !s->stopped;
}

Runtime& Runtime::Get() {
  // The one engine world; Reset() clears it. Never destroyed: scene objects still alive at exit are left
  // to the process's end rather than destroyed during static destruction, when the singletons and tables
  // their components' destructors reach may already be gone.
  static Runtime* rt = new Runtime;
  return *rt;
}

namespace {
// The cast is unchecked, so only ids taken from components may be passed. Callers read null as a
// component that is gone.
Component* AsComponent(ObjectId id) { return static_cast<Component*>(detail::ResolveInline(id)); }
}  // namespace

// ---- components

void Runtime::Enlist(Component& c) {
  // The index doubles as the mark of being listed, so enabling a component again adds no second
  // entry and it keeps its first place in the order.
  if (c.listIndex_ >= 0) return;
  c.listIndex_ = static_cast<int32_t>(updates_.size());
  updates_.push_back(c.Id());
  lateUpdates_.push_back(c.Id());
  fixedUpdates_.push_back(c.Id());
}

void Runtime::QueueStart(Component& c) { pendingStarts_.push_back(c.Id()); }

void Runtime::RunStarts() {
  if (pendingStarts_.empty()) return;
  std::vector<ObjectId> batch;
  // Starts queued by a Start go into the emptied list and run at the next call. The started_ test
  // below also covers a component queued twice.
  batch.swap(pendingStarts_);
  for (ObjectId id : batch) {
    Component* c = AsComponent(id);
    if (c && !c->started_ && c->isActiveAndEnabled()) ComponentLifecycle::CallStart(*c);
  }
}

namespace {
// Drops the entries of destroyed components, and of components without the list's hook, once they are a
// good share of the list; the rest keep their order (the order they were first enabled). A component
// dropped for lacking the hook keeps its list index, so it is never enlisted again.
template <class NoHook>
void Sweep(std::vector<ObjectId>& list, size_t& dead, NoHook noHook) {
  // Both limits must be passed, which keeps the cost of compacting rare: 65 dead of 200 sweeps
  // (260 > 200), 65 dead of 300 waits (260 <= 300).
  if (dead <= 64 || dead * 4 <= list.size()) return;
  std::erase_if(list, [&](ObjectId id) {
    Component* c = AsComponent(id);
    return !c || noHook(*c);
  });
  dead = 0;
}
}  // namespace

void Runtime::RunUpdates() {
  // Components enlisted by an Update are appended past n and get their first turn at the next
  // call. Sweeping waits until after the loop, as erasing inside it would shift the indices.
  const size_t n = updates_.size();
  size_t dead = 0;
  for (size_t i = 0; i < n; ++i) {
    Component* c = AsComponent(updates_[i]);
    if (!c || c->noUpdate_) {
      ++dead;
      continue;
    }
    if (c->started_ && c->isActiveAndEnabled()) ComponentLifecycle::CallUpdate(*c);
  }
  Sweep(updates_, dead, [](const Component& c) { return c.noUpdate_; });
}

void Runtime::RunLateUpdates() {
  const size_t n = lateUpdates_.size();
  size_t dead = 0;
  for (size_t i = 0; i < n; ++i) {
    Component* c = AsComponent(lateUpdates_[i]);
    if (!c || c->noLateUpdate_) {
      ++dead;
      continue;
    }
    if (c->started_ && c->isActiveAndEnabled()) ComponentLifecycle::CallLateUpdate(*c);
  }
  Sweep(lateUpdates_, dead, [](const Component& c) { return c.noLateUpdate_; });
}

void Runtime::RunFixedUpdates() {
  const size_t n = fixedUpdates_.size();
  size_t dead = 0;
  for (size_t i = 0; i < n; ++i) {
    Component* c = AsComponent(fixedUpdates_[i]);
    if (!c || c->noFixedUpdate_) {
      ++dead;
      continue;
    }
    if (c->started_ && c->isActiveAndEnabled()) ComponentLifecycle::CallFixedUpdate(*c);
  }
  Sweep(fixedUpdates_, dead, [](const Component& c) { return c.noFixedUpdate_; });
}

// ---- routines

std::shared_ptr<RoutineState> Runtime::StartRoutine(Component& host, Routine r) {
  // The routine passed in must hold a coroutine, since its promise is written before anything
  // checks the handle.
  auto s = std::make_shared<RoutineState>();
  s->handle = r.Release();
  s->host = host.Id();
  s->handle.promise().state = s.get();
  // Listed before its first run: code in that run may stop the host's routines or await a child,
  // and both look the state up in this list.
  routines_.push_back(s);
  Resume(*s);
  return s;
}

void Runtime::Resume(RoutineState& s) {
  if (!s.handle || s.done || s.stopped) return;
  // While this is set, StopRoutine only marks the routine, because a coroutine that is executing
  // must not be destroyed. The frame is then freed below, once it has suspended.
  s.running = true;
  s.handle.resume();
  s.running = false;
  if (s.handle.done()) {
    FinishRoutine(s);
  } else if (s.stopped) {
    s.handle.destroy();
    s.handle = {};
  }
}

void Runtime::FinishRoutine(RoutineState& s) {
  s.done = true;
  // A routine that threw also ends here: the error is logged and a waiting parent resumes just as
  // after a normal end. Rethrowing is how the message is got out of the exception_ptr.
  if (auto err = s.handle.promise().error) {
    Component* host = AsComponent(s.host);
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& e) {
      Debug::LogException(std::string("Exception in a routine on '") + (host ? host->gameObject().Path() : "?") +
                          "': " + e.what());
    } catch (...) {
      Debug::LogException("Unknown exception in a routine");
    }
  }
  s.handle.destroy();
  s.handle = {};
  // The parent continues within this same call, with no frame's pause after the child's end. The
  // child's frame is already gone by then.
  if (auto parent = s.parent.lock()) {
    if (!parent->stopped && !parent->done) Resume(*parent);
  }
}

void Runtime::StopRoutine(RoutineState& s) {
  if (s.done || s.stopped) return;
  s.stopped = true;
  if (!s.running && s.handle) {
    s.handle.destroy();
    s.handle = {};
  }
}

void Runtime::StopRoutinesOf(const Component& host) {
  ObjectId id = host.Id();
  // Destroying a coroutine runs the destructors of its locals, which may start or stop other
  // routines. The copy keeps this walk valid and the states alive.
  auto copy = routines_;
  for (auto& s : copy)
    if (s->host == id) StopRoutine(*s);
}

size_t Runtime::RoutineCount() const {
  size_t n = 0;
  for (auto& s : routines_)
    if (!s->done && !s->stopped) ++n;
  return n;
}

// Adds the frame's delta to a timed wait as a side effect, so it must be asked just once per frame
// for each routine.
bool Runtime::ReadyToResume(RoutineState& s, bool endOfFrame) {
  auto& p = s.handle.promise();
  // No frame test here: a wait for the end of the frame that began earlier in this frame is met in
  // the same frame.
  if (endOfFrame) return p.wait == WaitKind::EndOfFrame;
  bool later = frame_ > p.sinceFrame;
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return later;
    case WaitKind::Seconds:
      // The frame in which the wait began adds nothing. A 0.5 s wait begun in frame 10 with a
      // delta of 0.25 has 0.25 after frame 11 and resumes in frame 12; a wait of 0 resumes in
      // frame 11.
      if (!later) return false;
      p.elapsed += Time::deltaTime();
      return p.elapsed >= p.target;
    case WaitKind::RealtimeSeconds:
      if (!later) return false;
      p.elapsed += Time::unscaledDeltaTime();
      return p.elapsed >= p.target;
    case WaitKind::Until:
      if (!later) return false;
      try {
        // An empty condition counts as met, and one that throws a std::exception ends the wait, so
        // the error is logged once and not every frame.
        return !p.until || p.until();
      } catch (const std::exception& e) {
        Debug::LogException(std::string("Exception in a routine's wait condition: ") + e.what());
        return true;
      }
    case WaitKind::EndOfFrame:
    case WaitKind::Child: return false;
  }
  return false;
}

void Runtime::RunRoutines() {
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    // An owning copy, since resuming may start routines and reallocate the list under a reference.
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->done || s->stopped || !s->handle) continue;
    Component* host = AsComponent(s->host);
    if (!host || !host->isActiveAndEnabled()) {
      StopRoutine(*s);
      continue;
    }
    if (ReadyToResume(*s, false)) Resume(*s);
  }
  // Finished and stopped entries leave the list here, outside the loop. Until then they stay in
  // it, which is why other walks test the flags.
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done || s->stopped; });
}

void Runtime::RunEndOfFrame() {
  // Each routine is visited once, so one that waits for the end of the frame again in a loop
  // resumes once per frame.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->done || s->stopped || !s->handle) continue;
    if (ReadyToResume(*s, true)) Resume(*s);
  }
}

// ---- destroys

void Runtime::QueueDestroy(Object& o, float delay) {
  for (auto& d : destroys_)
    if (d.id == o.Id()) {
      // The earliest request wins: delays of 5, then 2, then 10 leave 2.
      d.delay = std::min(d.delay, delay);
      return;
    }
  destroys_.push_back({o.Id(), delay});
}

bool Runtime::IsQueuedForDestroy(const Object& o) const {
  return std::any_of(destroys_.begin(), destroys_.end(), [&](const PendingDestroy& d) { return d.id == o.Id(); });
}

void Runtime::ProcessDestroys() {
  // Delayed entries count down in scaled time; destroys asked for by OnDestroy land in this pass too.
  float dt = Time::deltaTime();
  // Each pass takes what the previous pass's destroys queued. The cap of 16 ends a chain in which
  // every destroy asks for another; what remains stays queued for the next call.
  for (int pass = 0; pass < 16 && !destroys_.empty(); ++pass) {
    std::vector<PendingDestroy> now, later;
    for (auto& d : destroys_) {
      if (d.delay > 0) {
        // Only the first pass counts down, so an entry takes off the delta once per call. With a
        // delta of 0.02, a delay of 0.05 goes to 0.03, 0.01, then below zero and is destroyed in
        // the third call.
        if (pass == 0) d.delay -= dt;
        // The small margin keeps float rounding from holding an entry back one more frame.
        if (d.delay > 1e-6f) {
          later.push_back(d);
          continue;
        }
      }
      now.push_back(d);
    }
    // Put back before anything is destroyed, so that new requests append to the live list and are
    // not overwritten.
    destroys_.swap(later);
    if (now.empty()) break;
    for (auto& d : now) DestroyImmediate(Object::Resolve(d.id));
    dt = 0;
  }
}

// ---- reset

void Runtime::Reset() {
  // Destroying an object can run code that adds roots to a scene already emptied, hence the
  // repeated rounds, bounded so that such code can't keep the reset going.
  for (int guard = 0; guard < 4; ++guard) {
    for (auto& s : scenes_) {
      while (!s->roots_.empty()) {
        GameObject* g = s->roots_.back().get();
        g->DestroyNow();
        // Drops the root if DestroyNow left it in place, so the loop always gets shorter.
        if (!s->roots_.empty() && s->roots_.back().get() == g) s->roots_.pop_back();
      }
    }
  }
  templates_.clear();
  scenes_.clear();
  routines_.clear();
  updates_.clear();
  lateUpdates_.clear();
  fixedUpdates_.clear();
  pendingStarts_.clear();
  destroys_.clear();
  pendingUnloads.clear();
  // Both pointed into the scenes just freed; as null they make SceneManager create new ones on
  // demand.
  activeScene = nullptr;
  dontDestroyScene = nullptr;
  frame_ = 0;
}

void ResetScenes() { Runtime::Get().Reset(); }

// ---- awaiters

namespace {
void Suspend(Routine::Handle h, WaitKind kind, float target = 0) {
  auto& p = h.promise();
  p.wait = kind;
  p.target = target;
  p.elapsed = 0;
  // ReadyToResume compares with this frame, which is what keeps a wait from ending in the frame it
  // began.
  p.sinceFrame = Runtime::Get().frame();
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::NextFrame); }
void WaitForSeconds::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::Seconds, seconds); }
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::RealtimeSeconds, seconds); }
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::EndOfFrame); }
void WaitUntil::await_suspend(Routine::Handle h) const {
  Suspend(h, WaitKind::Until);
  // The condition is copied into the promise, where ReadyToResume finds it on later frames.
  h.promise().until = cond;
}

// Returning false resumes the parent at once; true leaves it suspended until FinishRoutine of the
// child resumes it.
bool RoutineChildAwaiter::await_suspend(Routine::Handle parent) {
  RoutineState* ps = parent.promise().state;
  Component* host = ps ? AsComponent(ps->host) : nullptr;
  if (!host || !child.Valid()) return false;
  Runtime& rt = Runtime::Get();
  std::shared_ptr<RoutineState> parentShared;
  // The promise holds a raw pointer, while the child needs a weak_ptr to its parent, so the owning
  // entry is searched for.
  for (auto& s : rt.routines_)
    if (s.get() == ps) parentShared = s;
  Suspend(parent, WaitKind::Child);
  auto cs = rt.StartRoutine(*host, std::move(child));
  if (cs->done) {
    parent.promise().wait = WaitKind::None;
    return false;  // finished at once: carry on without a frame's pause
  }
  // Linked only after the child's first run. Were it set earlier, a child ending in that run would
  // have FinishRoutine resume a parent that is still inside this await.
  cs->parent = parentShared;
  return true;
}

}  // namespace engine
