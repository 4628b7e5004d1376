#pragma once
// TrackEntry: one animation placed on a track of a skeletal AnimationState: what plays, whether it
// loops, its delay and play head, and the callbacks the game waits on:
//   Start     when it becomes the track's current entry
//   Event     at each timed event of its animation
//   Complete  each time the animation reaches its end (every loop for a looping entry)
//   Interrupt when another entry takes its track; End when it leaves the track; Dispose after End
// Callbacks are delivered during the state's Update, so they may be added right after
// SetAnimation/AddAnimation returns. Entries are shared: keep the shared_ptr as long as needed.
#include <limits>
#include <memory>
#include <string>

#include "engine/anim/skeletal/Listeners.h"
#include "engine/anim/skeletal/SkeletonData.h"

namespace engine::skeletal {

class TrackEntry {
 public:
  int TrackIndex() const { return track_; }
  const std::string& AnimationName() const { return name_; }
  // Null for an animation the skeleton does not have (the entry then completes at once).
  const AnimationData* Animation() const { return animation_; }
  bool Loop = false;
  float TimeScale = 1;
  float Delay = 0;          // seconds of the previous entry's play head (or of the track) before starting
  float TrackTime = 0;      // seconds played
  float TrackEnd = std::numeric_limits<float>::infinity();  // the entry leaves its track at this time
  float MixDuration = 0;

  float AnimationEnd() const { return animation_ ? animation_->duration : 0.0f; }
  // Where in the animation the play head is (wrapped when looping, held at the end otherwise).
  float AnimationTime() const;
  bool IsComplete() const { return TrackTime >= AnimationEnd(); }
  std::shared_ptr<TrackEntry> Next() const { return next_; }

  Listeners<TrackEntry&> Start, Interrupt, End, Dispose, Complete;
  Listeners<TrackEntry&, const skeletal::Event&> Event;

 private:
  friend class AnimationState;
  int track_ = 0;
  std::string name_;
  const AnimationData* animation_ = nullptr;
  std::shared_ptr<TrackEntry> next_;
  bool fresh_ = true;      // no update yet: events at time 0 fire on the first
  bool completedOnce_ = false;
};

}  // namespace engine::skeletal
