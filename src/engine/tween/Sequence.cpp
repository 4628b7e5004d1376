/*
 * Lays tweens and callbacks on one time line and plays them from a single play head. The building
 * calls take a tween over from the manager and store it as an item with a start time; they have no
 * effect once the sequence has started, because Startup fixes the playing order in order_. From
 * then on Update turns the eased fraction into seconds, compares it with lastPos_ and walks the
 * items forward or backward. The fired and done flags record what the present cycle has already
 * handled.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

Sequence::Sequence() { ease_ = Ease::Linear; }

Sequence::~Sequence() = default;

bool Sequence::TakeChild(Tween& t, const char* op, std::unique_ptr<Tween>& out) {
  if (initialized_) {
    Debug::LogError(std::string("Sequence.") + op + ": the sequence has already started; nothing added");
    return false;
  }
  if (&t == this || t.nested_ || t.killed_ || t.initialized_) {
    Debug::LogError(std::string("Sequence.") + op +
                    ": the tween is nested, killed or already running and cannot be added");
    return false;
  }
  // Detach comes after the checks, so a refused tween stays in the manager's list and plays on its
  // own.
  out = TweenManager::Get().Detach(t);
  if (!out) {
    Debug::LogError(std::string("Sequence.") + op + ": the tween is not a top-level tween");
    return false;
  }
  out->nested_ = true;
  out->playing_ = true;
  if (out->loops_ < 0) {
    Debug::LogWarning(std::string("Sequence.") + op + ": endless loops inside a sequence play one cycle");
    // Left at -1, a child that reached its full length would wrap to position 0 of the next cycle
    // in GotoFull instead of stopping at its end.
    out->loops_ = 1;
  }
  return true;
}

// The delay is part of the slot: a 2 s tween with a 0.5 s delay placed at 1 ends at 3.5, and
// duration_ grows only if that is later than the present end. The length is read here, so a
// child's delay and loops have to be set before it is added.
void Sequence::Place(float at, std::unique_ptr<Tween> t) {
  float end = at + t->delay_ + t->FullLength();
  // Only tweens set this, so a Join after AppendCallback still lines up with the last placed
  // tween.
  lastPlacedStart_ = at;
  Item item;
  item.start = at;
  item.tween = std::move(t);
  items_.push_back(std::move(item));
  if (end > duration_) duration_ = end;
}

void Sequence::Shift(float by) {
  for (Item& it : items_) it.start += by;
  duration_ += by;
  lastPlacedStart_ += by;
}

Sequence& Sequence::Append(Tween& t) {
  std::unique_ptr<Tween> owned;
  if (TakeChild(t, "Append", owned)) Place(duration_, std::move(owned));
  return *this;
}

Sequence& Sequence::Join(Tween& t) {
  std::unique_ptr<Tween> owned;
  if (TakeChild(t, "Join", owned)) Place(lastPlacedStart_, std::move(owned));
  return *this;
}

Sequence& Sequence::Insert(float at, Tween& t) {
  std::unique_ptr<Tween> owned;
  if (TakeChild(t, "Insert", owned)) Place(at < 0 ? 0 : at, std::move(owned));
  return *this;
}

Sequence& Sequence::Prepend(Tween& t) {
  std::unique_ptr<Tween> owned;
  if (!TakeChild(t, "Prepend", owned)) return *this;
  // Opens a gap as long as the new slot before Place fills it from 0; a following Join then starts
  // at 0 too.
  Shift(owned->delay_ + owned->FullLength());
  Place(0, std::move(owned));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, Action cb) {
  if (initialized_) {
    Debug::LogError("Sequence.InsertCallback: the sequence has already started; nothing added");
    return *this;
  }
  if (at < 0) at = 0;
  Item item;
  item.start = at;
  item.callback = std::move(cb);
  items_.push_back(std::move(item));
  if (at > duration_) duration_ = at;
  return *this;
}

Sequence& Sequence::AppendCallback(Action cb) { return InsertCallback(duration_, std::move(cb)); }

Sequence& Sequence::PrependCallback(Action cb) {
  if (initialized_) return *this;
  Item item;
  item.start = 0;
  item.callback = std::move(cb);
  items_.push_back(std::move(item));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!initialized_ && seconds > 0) duration_ += seconds;
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (!initialized_ && seconds > 0) Shift(seconds);
  return *this;
}

bool Sequence::Startup() {
  order_.resize(items_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::stable_sort(order_.begin(), order_.end(),
                   [this](size_t a, size_t b) { return items_[a].start < items_[b].start; });
  lastPos_ = 0;
  return true;
}

void Sequence::SetInternalCallbacks(bool on) {
  internalCallbacks_ = on;
  for (Item& it : items_)
    if (it.tween) it.tween->SetInternalCallbacks(on);
}

void Sequence::Update(float t) {
  // The sequence's own ease reshapes its time line (linear by default).
  float pos = EasedFraction(t) * duration_;
  // Equality counts as forward, so the first render at position 0 still fires the callbacks placed
  // at 0.
  if (pos >= lastPos_) {
    Forward(pos);
  } else {
    Backward(pos);
  }
  lastPos_ = pos;
}

void Sequence::Forward(float to) {
  for (size_t idx : order_) {
    Item& it = items_[idx];
    if (!it.tween) {
      if (!it.fired && it.start <= to) {
        // Set even while internal callbacks are muted, so a callback passed in silence does not
        // fire later in the same cycle.
        it.fired = true;
        if (internalCallbacks_) FireCallback(it.callback, "sequence callback");
        if (killed_) return;
      }
      continue;
    }
    if (it.done) continue;
    Tween& c = *it.tween;
    // Time inside the child: with a start of 1, a delay of 0.5 and a length of 2, a play head at 2
    // gives 0.5, and one at 4 gives 2.5, which is cut to 2 and marks the child done.
    float local = to - it.start - c.delay_;
    if (local < 0) continue;
    float len = c.FullLength();
    if (local >= len) {
      local = len;
      it.done = true;
    }
    c.GotoFull(local, true);
    if (killed_) return;
  }
}

void Sequence::Backward(float to) {
  for (auto rit = order_.rbegin(); rit != order_.rend(); ++rit) {
    Item& it = items_[*rit];
    if (!it.tween) {
      // Going back past a callback only re-arms it, so that it can fire on the next way forward.
      if (it.start > to) it.fired = false;
      continue;
    }
    Tween& c = *it.tween;
    // A child that has never rendered has no captured start values to go back to.
    if (!c.initialized_) continue;
    float local = to - it.start - c.delay_;
    float len = c.FullLength();
    if (local < 0) local = 0;
    if (local > len) local = len;
    if (local < len) it.done = false;
    c.GotoFull(local, true);
    if (killed_) return;
  }
}

void Sequence::RewindChildren() {
  // Latest first, so when several children write one property, the start value of the earliest is
  // what remains.
  for (auto rit = order_.rbegin(); rit != order_.rend(); ++rit) {
    Item& it = items_[*rit];
    it.fired = false;
    it.done = false;
    if (it.tween && it.tween->initialized_) {
      it.tween->GotoFull(0, false);
      // Lets a nested sequence rewind its own children and flags as well.
      it.tween->OnRewound();
    }
  }
  lastPos_ = 0;
}

void Sequence::OnCycleBegin(int cycle) {
  if (loopType_ != LoopType::Yoyo) {
    RewindChildren();
    return;
  }
  if (cycle % 2 == 0) {
    for (Item& it : items_) {
      it.fired = false;
      it.done = false;
    }
    lastPos_ = 0;
  } else {
    // An odd yoyo cycle runs from the end. With a 4 s linear sequence, 1 s into the cycle gives
    // position 3, which is below 4 and so takes the backward path.
    lastPos_ = duration_;
  }
}

void Sequence::OnRewound() { RewindChildren(); }

}  // namespace engine::tween
