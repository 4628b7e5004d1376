#pragma once
// The story engine: plays one story at a time. It builds a story's track groups from the parsed story
// file (InitData), advances the story time every frame while Playing (on the scaled frame time, so a
// raised time scale plays faster), lets the groups update their tracks in file order and stops the story
// in the frame whose time reaches the duration (the time is clamped to it, so items due at the end still
// run). Story items pause it (Pause) and resume it by writing state back to Playing; groups are not told
// of a resume. Its end goes to VxStoryManager::EndStoryFun.
//
// It sits on the view manager's DIALOG layer object (made sure of while loading). A story that fails to
// build leaves nothing behind that could play: its groups are discarded and the engine is Inactive.
// The groups of the last story stay after Stop until the next build. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/scene/Component.h"
#include "story/engine/CutsceneState.h"
#include "story/engine/StoryBuild.h"
#include "story/engine/TrackGroup.h"

class VxStoryEngine : public engine::Component {
 public:
  float duration = 30;
  float playbackSpeed = 1;
  bool isLooping = false;  // carried; stories never loop
  float runningTime = 0;
  std::vector<std::shared_ptr<TrackGroup>> trackGroupCache;
  CutsceneState state = CutsceneState::Inactive;
  std::string StoryMap = "TownMap_1";

  // Builds the story of `json` ("duration", "mapName", "list"). isUse false builds the timeline without
  // making or showing characters. Answers whether it succeeded; a broken story logs an error naming
  // `storyName` and the object that broke it (also kept in lastBuildError), discards what was built and
  // leaves the engine Inactive. runningTime and a good build's state are left alone.
  bool InitData(const engine::json::Value& json, bool isUse, const std::string& storyName = "story");
  std::string lastBuildError;

  void AddTrackGroup(std::shared_ptr<TrackGroup> group) { trackGroupCache.push_back(std::move(group)); }
  // The end event ends the story at its own time with this.
  void StopDuration(float value) { duration = value; }
  void Play() { state = CutsceneState::Playing; }
  void Pause();
  void Stop(bool forceEnd);
  float RunningTime() const { return runningTime; }
  void SetRunningTime(float value);
  float Duration() const { return duration; }
  // Values of 0 or less become 0.1.
  void SetDuration(float value) { duration = value <= 0 ? 0.1f : value; }
  const std::vector<std::shared_ptr<TrackGroup>>& GetTrackGroups() const { return trackGroupCache; }
  // Waits one frame and ends.
  engine::Routine PreparePlay();
  void UpdateCutscene(float deltaTime);

  YELVO_FIELDS(VxStoryEngine, engine::Component, duration, playbackSpeed, isLooping, runningTime, state, StoryMap)

 protected:
  void Update() override;
};
