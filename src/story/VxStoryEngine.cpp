/*
 * Builds a story's timeline and moves it forward frame by frame. InitData turns each "list"
 * element into a track group through the class registry; Update then feeds the groups the clamped
 * time, and Stop resets the clock and reports the end to VxStoryManager. The groups' items can
 * call back into the engine while the groups are walked, so Pause, Stop and UpdateCutscene loop
 * over a copy of trackGroupCache.
 */
#include "story/VxStoryEngine.h"

#include <nlohmann/json.hpp>

#include "engine/base/Time.h"
#include "engine/text/Strings.h"
#include "story/VxStoryManager.h"
#include "story/engine/StoryClassRegistry.h"

namespace {

// "duration" as a number or as decimal text.
bool ReadDuration(const engine::json::Value& root, float& out) {
  auto it = root.find("duration");
  if (it == root.end()) return false;
  if (it->is_number()) {
    out = it->get<float>();
    return true;
  }
  return it->is_string() && engine::Strings::TryParse(it->get<std::string>(), out);
}

}  // namespace

bool VxStoryEngine::InitData(const engine::json::Value& json, bool isUse, const std::string& storyName) {
  trackGroupCache.clear();
  lastBuildError.clear();
  StoryBuild build;
  build.storyName = storyName;
  build.isUse = isUse;
  // The one exit for a broken build. An empty text means that the group's Init was given build to
  // report into, so the error found there is kept as it is.
  auto fail = [&](const std::string& what) {
    if (!what.empty()) build.Fail(what);
    lastBuildError = build.error;
    trackGroupCache.clear();
    runningTime = 0;
    state = CutsceneState::Inactive;
    return false;
  };
  if (!json.is_object()) return fail("the story is not a JSON object");
  float storyDuration = 0;
  if (!ReadDuration(json, storyDuration)) return fail("the story has no \"duration\"");
  duration = storyDuration;
  StoryMap = engine::json::GetString(json, "mapName", "TownMap_1");
  auto list = json.find("list");
  if (list == json.end() || !list->is_array()) return fail("the story has no \"list\"");
  for (const auto& element : *list) {
    const std::string type = element.is_object() ? engine::json::GetString(element, "Type") : "";
    const StoryClassRegistry::Entry* entry = StoryClassRegistry::Find(type);
    if (!entry || entry->kind != StoryClassRegistry::Kind::Group)
      return fail("\"" + type + "\" names no track group class");
    std::shared_ptr<TrackGroup> group = entry->makeGroup();
    if (!group->Init(element, build)) return fail("");
    trackGroupCache.push_back(std::move(group));
  }
  return true;
}

void VxStoryEngine::Pause() {
  if (state == CutsceneState::Playing || state == CutsceneState::PreviewPlaying || state == CutsceneState::Scrubbing) {
    const auto groups = trackGroupCache;
    for (auto& group : groups) group->Pause();
  }
  state = CutsceneState::Paused;
}

void VxStoryEngine::Stop(bool forceEnd) {
  runningTime = 0;
  const auto groups = trackGroupCache;
  for (auto& group : groups) group->Stop();
  // Inactive is set before the manager is told: the end callback may start the next story at once,
  // and a write after it would stop that one.
  state = CutsceneState::Inactive;
  VxStoryManager::Instance().EndStoryFun(forceEnd);
}

// The zero bound comes second, so a negative duration still gives 0 and not a negative time.
void VxStoryEngine::SetRunningTime(float value) {
  if (value > duration) value = duration;
  if (value < 0) value = 0;
  runningTime = value;
}

engine::Routine VxStoryEngine::PreparePlay() { co_await engine::NextFrame{}; }

void VxStoryEngine::UpdateCutscene(float deltaTime) {
  const float step = playbackSpeed * deltaTime;
  SetRunningTime(runningTime + step);
  // An item may stop the story or build another one during the walk: the copy keeps the groups
  // alive, and a story stopped meanwhile is not stopped twice.
  const auto groups = trackGroupCache;
  // At time 9.99 of 10 with a step of 0.05 the groups get time 10 and the full step of 0.05, and
  // the story is stopped below in the same frame.
  for (auto& group : groups) group->UpdateTrackGroup(runningTime, step);
  if (state == CutsceneState::Scrubbing || state == CutsceneState::Inactive) return;
  if (runningTime < 0 || runningTime >= duration) Stop(false);
}

void VxStoryEngine::Update() {
  if (state == CutsceneState::Playing) UpdateCutscene(engine::Time::deltaTime());
}
