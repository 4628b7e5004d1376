#pragma once
// A track group: the tracks of one character, of the director (dialogs, sounds, scene actions) or of the
// camera, updated in list order. The base classes (TrackGroup, ActorTrackGroup) build no tracks; the
// director, camera-move and character groups hand themselves to their tracks and items, the camera-size
// group hands them no group at all.
#include <memory>
#include <vector>

#include "engine/json/Json.h"
#include "story/engine/StoryBuild.h"
#include "story/engine/TimelineTrack.h"

class TrackGroup {
 public:
  virtual ~TrackGroup() = default;

  std::vector<std::unique_ptr<TimelineTrack>> trackCache;

  // Builds the group from its object; false (with the build's error) when the object breaks the story.
  virtual bool Init(const engine::json::Value& data, StoryBuild& build) {
    (void)data;
    (void)build;
    return true;
  }
  const std::vector<std::unique_ptr<TimelineTrack>>& GetTrackChacheList() const { return trackCache; }
  // Builds the tracks of data "list", each handed `group`; false when the list is missing or a "Type"
  // names no track class.
  bool InitTimelineTrack(const engine::json::Value& data, TrackGroup* group, StoryBuild& build);
  virtual void UpdateTrackGroup(float time, float deltaTime);
  virtual void Pause();
  virtual void Stop();
  virtual void Resume();
  virtual void SetRunningTime(float time);
};

class ActorTrackGroup : public TrackGroup {
 public:
  void UpdateTrackGroup(float time, float deltaTime) override { TrackGroup::UpdateTrackGroup(time, deltaTime); }
};

class VxDirectorGroup : public TrackGroup {
 public:
  bool Init(const engine::json::Value& data, StoryBuild& build) override { return InitTimelineTrack(data, this, build); }
};

class CameraMoveGroup : public TrackGroup {
 public:
  bool Init(const engine::json::Value& data, StoryBuild& build) override { return InitTimelineTrack(data, this, build); }
};

class CameraSizeGroup : public TrackGroup {
 public:
  bool Init(const engine::json::Value& data, StoryBuild& build) override {
    return InitTimelineTrack(data, nullptr, build);
  }
};
