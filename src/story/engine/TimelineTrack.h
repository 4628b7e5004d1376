#pragma once
// A track: the ordered items of one track group, and the rules that decide at each story time which
// events fire and which actions start, run or end. Three families: the global tracks (TimelineTrack
// and its global names) play global events and actions, the actor tracks (ActorItemTrack and its
// names) actor events and actions, the curve track (CurveTrack) camera curves. An item in a track of
// another family is built but never played. Within one update items run in list order, so a frame that
// jumps over several items runs them in file order.
#include <memory>
#include <vector>

#include "engine/json/Json.h"
#include "story/engine/StoryBuild.h"
#include "story/engine/TimelineItem.h"

class TrackGroup;

class TimelineTrack {
 public:
  virtual ~TimelineTrack() = default;

  float elapsedTime = 0;  // the story time of this track's last update
  std::vector<std::shared_ptr<TimelineItem>> itemCache;

  // Builds the items of data "list"; false (with the build's error) when the list is missing or an
  // element names a class that is no item. Elements whose "Type" names no class are left out.
  virtual bool Init(const engine::json::Value& data, TrackGroup* group, StoryBuild& build);
  const std::vector<std::shared_ptr<TimelineItem>>& GetItemCacheList() const { return itemCache; }
  virtual bool InitTimelineItemList(const engine::json::Value& data, TrackGroup* group, StoryBuild& build);
  virtual void Initialize();
  // A seek (nothing in the game seeks): events between the last time and t fire without their marks.
  virtual void SetTime(float time);
  // The item times between from and to (either direction), ascending, without repeats.
  std::vector<float> GetMilestones(float from, float to) const;
  virtual void UpdateTrack(float runningTime, float deltaTime);
  virtual void Pause() {}
  virtual void Resume() {}
  virtual void Stop();

 protected:
  void UpdateGlobalItems(float prev, float now, float deltaTime);
  void SeekGlobalItems(float prev, float time);
};

class GlobalItemTrack : public TimelineTrack {};
class VxGlobalItemTrack : public GlobalItemTrack {};
class VxDialogItemTrack : public GlobalItemTrack {};
class VxAudioItemTrack : public GlobalItemTrack {};
class VxMusicItemTrack : public GlobalItemTrack {};
class VxCurveTrack : public TimelineTrack {};

// Samples its camera curves at every update inside their windows; no marks are used.
class CurveTrack : public VxCurveTrack {
 public:
  void SetTime(float time) override;
  void UpdateTrack(float runningTime, float deltaTime) override;
  void Stop() override {}
};

class ActorItemTrack : public TimelineTrack {
 public:
  void SetTime(float time) override;
  void UpdateTrack(float runningTime, float deltaTime) override;
  // Actor actions whose window holds the track's time are paused or resumed.
  void Pause() override;
  void Resume() override;
  void Stop() override;
};
class VxTransformTrack : public ActorItemTrack {};
class VxMecanimTrack : public ActorItemTrack {};
class VxOtherTrack : public ActorItemTrack {};
