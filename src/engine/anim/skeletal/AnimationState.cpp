/*
 * Plays animations on numbered tracks, each holding a current entry and a chain of queued ones
 * linked by next_. Changing a track swaps entries at once but only appends notices to pending_;
 * Drain, run by Update and ClearTrack, delivers them later, so no handler runs while Update walks
 * the tracks. Update moves the play heads, and Advance finds the events and completions they
 * crossed. Apply then writes the outcome into a skeleton's pose.
 */
#include "engine/anim/skeletal/AnimationState.h"

#include <cmath>

#include "engine/anim/skeletal/Skeleton.h"
#include "engine/base/Log.h"

namespace engine::skeletal {

void LogListenerError(const char* what) {
  Debug::LogException(std::string("Exception in a skeletal animation listener: ") + what);
}

// With an end of 2, a TrackTime of 5 gives 1 when looping and 2 otherwise, so a finished entry
// holds its last moment while it stays on the track.
float TrackEntry::AnimationTime() const {
  float d = AnimationEnd();
  if (d <= 0) return 0;
  if (Loop) return std::fmod(TrackTime, d);
  return TrackTime < d ? TrackTime : d;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) data_ = std::make_shared<SkeletonData>();
}

AnimationState::~AnimationState() {
  // Entries may be held elsewhere and their listeners may hold them: break the cycles.
  for (auto& t : tracks_)
    for (auto e = t; e; e = e->next_) {
      e->Start.Clear();
      e->Interrupt.Clear();
      e->End.Clear();
      e->Dispose.Clear();
      e->Complete.Clear();
      e->Event.Clear();
    }
}

// Growing tracks_ can move the slots, so don't keep the returned reference across another call.
// Negative tracks become 0.
std::shared_ptr<TrackEntry>& AnimationState::Track(int track) {
  if (track < 0) track = 0;
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const std::string& animation, bool loop, bool empty) {
  auto e = std::make_shared<TrackEntry>();
  e->track_ = track < 0 ? 0 : track;
  e->name_ = empty ? "<empty>" : animation;
  e->Loop = loop;
  if (!empty) {
    e->animation_ = data_->FindAnimation(animation);
    if (!e->animation_) {
      Debug::LogError("Animation not found: " + animation + " (skeleton '" + data_->name + "')");
      e->Loop = false;
      e->TrackEnd = 0;  // completes and leaves its track on the next update
    }
  }
  return e;
}

void AnimationState::Queue(Kind k, const std::shared_ptr<TrackEntry>& e, const skeletal::Event& ev) {
  pending_.push_back({k, e, ev});
}

// Entries dropped before they started get Dispose alone, without Start or End. The notices keep
// them alive once next_ is cut.
void AnimationState::DisposeQueue(TrackEntry& from) {
  for (auto n = from.next_; n; n = n->next_) Queue(Kind::Dispose, n);
  from.next_ = nullptr;
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt) {
  auto& slot = Track(track);
  std::shared_ptr<TrackEntry> from = slot;
  slot = entry;
  if (from && interrupt) Queue(Kind::Interrupt, from);
  Queue(Kind::Start, entry);
  if (from) {
    Queue(Kind::End, from);
    Queue(Kind::Dispose, from);
  }
}

// No listener runs inside this call, so the caller can still add a Start handler to the returned
// entry. Dispose notices for dropped queued entries go ahead of the replaced entry's Interrupt.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
  auto e = NewEntry(track, animation, loop, false);
  if (auto& cur = Track(e->track_)) DisposeQueue(*cur);
  SetCurrent(e->track_, e, true);
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  auto e = NewEntry(track, {}, false, true);
  e->MixDuration = mixDuration;
  if (auto& cur = Track(e->track_)) DisposeQueue(*cur);
  SetCurrent(e->track_, e, true);
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& animation, bool loop,
                                                         float delay) {
  return Enqueue(NewEntry(track, animation, loop, false), delay);
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  auto e = NewEntry(track, {}, false, true);
  e->MixDuration = mixDuration;
  return Enqueue(std::move(e), delay);
}

// Delay has two meanings: for a current entry it is a countdown to starting, for a queued one the
// TrackTime its predecessor must reach.
std::shared_ptr<TrackEntry> AnimationState::Enqueue(std::shared_ptr<TrackEntry> e, float delay) {
  auto& cur = Track(e->track_);
  if (!cur) {
    e->Delay = delay > 0 ? delay : 0;
    SetCurrent(e->track_, e, false);
    return e;
  }
  TrackEntry* last = cur.get();
  while (last->next_) last = last->next_.get();
  // Counts from the predecessor's end: if that loops with an end of 2 and is at TrackTime 5, a
  // delay of -0.5 becomes 2 * (1 + 2) - 0.5 = 5.5. Without looping, fmax counts from the present
  // TrackTime once the end has passed.
  if (delay <= 0) {
    float d = last->AnimationEnd();
    if (d > 0) {
      delay += last->Loop ? d * (1 + std::floor(last->TrackTime / d)) : std::fmax(d, last->TrackTime);
    } else {
      delay += last->TrackTime;
    }
    if (delay < 0) delay = 0;
  }
  e->Delay = delay;
  last->next_ = e;
  return e;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  auto cur = tracks_[static_cast<size_t>(track)];
  if (!cur) return;
  DisposeQueue(*cur);
  tracks_[static_cast<size_t>(track)] = nullptr;
  Queue(Kind::End, cur);
  Queue(Kind::Dispose, cur);
  Drain();
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
  tracks_.clear();
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& self, float from, float to) {
  TrackEntry& e = *self;
  // The first advance includes its lower bound, so an event at time 0 fires; later ones exclude
  // it, since the advance before already covered that moment.
  const bool incl = e.fresh_;
  e.fresh_ = false;
  const AnimationData* a = e.animation_;
  const float d = e.AnimationEnd();
  auto events = [&](float lo, float hi, bool inclLo) {
    if (!a) return;
    for (const skeletal::Event& ev : a->events) {
      // Stopping here relies on events being sorted by time, which FromJson ensures and
      // definitions built in code must ensure too.
      if (ev.time > hi) break;
      if (ev.time > lo || (inclLo && ev.time == lo)) Queue(Kind::Event, self, ev);
    }
  };
  if (d <= 0) {
    events(0, 0, incl);
    if (!e.completedOnce_) {
      e.completedOnce_ = true;
      Queue(Kind::Complete, self);
    }
    return;
  }
  if (!e.Loop) {
    if (from < d || incl) events(from, std::fmin(to, d), incl);
    if (from < d && to >= d) Queue(Kind::Complete, self);
    return;
  }
  // Splits the step at loop boundaries. With an end of 1, going from 0.8 to 2.3 covers (0.8, 1],
  // [0, 1] and [0, 0.3], with a Complete after each of the first two. Restarted loops include 0,
  // so events there fire on every round.
  int c0 = static_cast<int>(std::floor(from / d));
  int c1 = static_cast<int>(std::floor(to / d));
  // A huge step reports at most its last 1000 completions.
  if (c1 - c0 > 1000) c0 = c1 - 1000;
  for (int c = c0; c <= c1; ++c) {
    float base = static_cast<float>(c) * d;
    float lo = c == c0 ? from - base : 0.0f;
    float hi = c == c1 ? to - base : d;
    events(lo, hi, c == c0 ? incl : true);
    if (c < c1) Queue(Kind::Complete, self);
  }
}

void AnimationState::Update(float dt) {
  const float delta = dt * TimeScale;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry> cur = tracks_[i];
    if (!cur) continue;
    float d = delta;
    if (cur->Delay > 0) {
      cur->Delay -= d;
      if (cur->Delay > 0) continue;
      // The overshoot is played: a Delay of 0.3 and a step of 0.5 leave 0.2.
      d = -cur->Delay;
      cur->Delay = 0;
    }
    float from = cur->TrackTime;
    cur->TrackTime += d * cur->TimeScale;
    Advance(cur, from, cur->TrackTime);
    // Queued entries take over when the play head passes their delay; the rest of the time carries.
    for (int guard = 0; guard < 100; ++guard) {
      std::shared_ptr<TrackEntry> next = cur->next_;
      if (next && cur->TrackTime >= next->Delay) {
        float left = cur->TrackTime - next->Delay;
        // TrackTime runs at the entry's own speed, so the excess is converted: 0.3 over at
        // TimeScale 2 becomes 0.15 at TimeScale 1.
        float carry = cur->TimeScale != 0 ? left / cur->TimeScale * next->TimeScale : 0.0f;
        cur->next_ = nullptr;
        next->Delay = 0;
        SetCurrent(static_cast<int>(i), next, true);
        next->TrackTime = carry;
        Advance(next, 0, carry);
        cur = next;
        continue;
      }
      if (cur->TrackTime >= cur->TrackEnd) {
        tracks_[i] = nullptr;
        Queue(Kind::End, cur);
        Queue(Kind::Dispose, cur);
      }
      break;
    }
  }
  Drain();
}

void AnimationState::Drain() {
  // Covers handlers that call Update or ClearTrack: the outer loop delivers what they queue.
  if (draining_) return;
  draining_ = true;
  // Handlers may set animations: what they queue is delivered in this same drain, in order.
  for (size_t i = 0; i < pending_.size(); ++i) {
    // Copied because a handler may grow pending_ and move its elements; the copy also keeps the
    // entry alive.
    Pending p = pending_[i];
    if (!p.entry) continue;
    TrackEntry& e = *p.entry;
    switch (p.kind) {
      case Kind::Start: e.Start.Invoke(e); Start.Invoke(e); break;
      case Kind::Interrupt: e.Interrupt.Invoke(e); Interrupt.Invoke(e); break;
      case Kind::End: e.End.Invoke(e); End.Invoke(e); break;
      case Kind::Complete: e.Complete.Invoke(e); Complete.Invoke(e); break;
      case Kind::Event: e.Event.Invoke(e, p.event); Event.Invoke(e, p.event); break;
      case Kind::Dispose:
        e.Dispose.Invoke(e);
        Dispose.Invoke(e);
        e.Start.Clear();
        e.Interrupt.Clear();
        e.End.Clear();
        e.Dispose.Clear();
        e.Complete.Clear();
        e.Event.Clear();
        break;
    }
  }
  pending_.clear();
  draining_ = false;
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Poses are indexed by track, and resizing drops those of removed tracks. Entries still waiting
  // on Delay, or without an animation, give a blank pose.
  skeleton.pose_.resize(tracks_.size());
  for (size_t i = 0; i < tracks_.size(); ++i) {
    const auto& e = tracks_[i];
    if (e && e->animation_ && e->Delay <= 0) {
      skeleton.pose_[i] = {e->name_, e->AnimationTime()};
    } else {
      skeleton.pose_[i] = {};
    }
  }
}

}  // namespace engine::skeletal
