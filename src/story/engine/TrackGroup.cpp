/*
 * Builds the tracks of one group and passes each engine call on to them in list order. Timing is
 * left to the tracks; the group holds no clock of its own.
 */
#include "story/engine/TrackGroup.h"

#include <nlohmann/json.hpp>

#include "story/engine/StoryClassRegistry.h"

bool TrackGroup::InitTimelineTrack(const engine::json::Value& data, TrackGroup* group, StoryBuild& build) {
  trackCache.clear();
  auto list = data.find("list");
  if (list == data.end() || !list->is_array()) return build.Fail("a track group has no \"list\"");
  for (const auto& element : *list) {
    const std::string type = element.is_object() ? engine::json::GetString(element, "Type") : "";
    const StoryClassRegistry::Entry* entry = StoryClassRegistry::Find(type);
    // Stricter than the item list: one unknown track class fails the group instead of being
    // skipped.
    if (!entry || entry->kind != StoryClassRegistry::Kind::Track)
      return build.Fail("\"" + type + "\" names no track class");
    std::unique_ptr<TimelineTrack> track = entry->makeTrack();
    const bool built = track->Init(element, group, build);
    // Stored even when its Init failed, so after false trackCache may hold a partly built track.
    trackCache.push_back(std::move(track));
    if (!built) return false;
  }
  return true;
}

void TrackGroup::UpdateTrackGroup(float time, float deltaTime) {
  for (auto& track : trackCache) track->UpdateTrack(time, deltaTime);
}

void TrackGroup::Pause() {
  for (auto& track : trackCache) track->Pause();
}

void TrackGroup::Stop() {
  for (auto& track : trackCache) track->Stop();
}

void TrackGroup::Resume() {
  for (auto& track : trackCache) track->Resume();
}

// This goes to SetTime, the seek path, not to UpdateTrack, so the items' marks are ignored.
void TrackGroup::SetRunningTime(float time) {
  for (auto& track : trackCache) track->SetTime(time);
}
