#pragma once
// AnimationState (skeletal): tracks of TrackEntries over one SkeletonData.
//
//   state.SetAnimation(0, "show", false);          // replaces track 0 now, clears what was queued
//   state.AddAnimation(0, "idle", true, 0);        // after "show" completes (delay from its end)
//   state.Complete += [](TrackEntry& e) { ... };   // every entry's completions, after its own
//
// Each Update(dt) advances every track's current entry by dt × TimeScale × the entry's TimeScale,
// fires its events and completions, and moves to the queued entry when the play head passes the
// queued entry's delay, carrying the leftover time. An AddAnimation delay of 0 or less counts from
// the end of the previous entry (its current loop's end when it loops). An animation name the
// skeleton does not have logs an error and gives an entry that completes and ends on the next
// update, so no flow waits for ever.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeletal/Listeners.h"
#include "engine/anim/skeletal/SkeletonData.h"
#include "engine/anim/skeletal/TrackEntry.h"

namespace engine::skeletal {

class Skeleton;

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  float TimeScale = 1;

  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animation, bool loop);
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& animation, bool loop, float delay);
  // An entry of nothing (the track then holds no animation once it starts).
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration = 0);
  std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();

  void Update(float dt);
  // Writes the current animations into the skeleton's pose.
  void Apply(Skeleton& skeleton) const;

  const SkeletonData& Data() const { return *data_; }
  int TrackCount() const { return static_cast<int>(tracks_.size()); }

  Listeners<TrackEntry&> Start, Interrupt, End, Dispose, Complete;
  Listeners<TrackEntry&, const skeletal::Event&> Event;

 private:
  enum class Kind { Start, Interrupt, End, Dispose, Complete, Event };
  struct Pending {
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
    skeletal::Event event;
  };
  std::shared_ptr<TrackEntry> NewEntry(int track, const std::string& animation, bool loop, bool empty);
  void SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt);
  void DisposeQueue(TrackEntry& from);
  void Advance(const std::shared_ptr<TrackEntry>& e, float from, float to);
  std::shared_ptr<TrackEntry> Enqueue(std::shared_ptr<TrackEntry> e, float delay);
  void Queue(Kind k, const std::shared_ptr<TrackEntry>& e, const skeletal::Event& ev = {});
  void Drain();
  std::shared_ptr<TrackEntry>& Track(int track);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::vector<Pending> pending_;
  bool draining_ = false;
};

}  // namespace engine::skeletal
