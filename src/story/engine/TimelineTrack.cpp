/*
 * Builds a track's items from JSON and decides, from the previous and the current story time,
 * which of them to call. Each update or seek saves the old elapsedTime as prev, stores the new
 * time, then compares both with the item's window. Items are told apart by dynamic_cast, so a
 * class the track does not look for is passed over. Updates use the IsTrigged and IsEnd marks to
 * avoid repeats; seeks neither read nor set them.
 */
#include "story/engine/TimelineTrack.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "story/engine/CinemaClipCurve.h"
#include "story/engine/StoryClassRegistry.h"

bool TimelineTrack::Init(const engine::json::Value& data, TrackGroup* group, StoryBuild& build) {
  return InitTimelineItemList(data, group, build);
}

bool TimelineTrack::InitTimelineItemList(const engine::json::Value& data, TrackGroup* group, StoryBuild& build) {
  itemCache.clear();
  auto list = data.find("list");
  if (list == data.end() || !list->is_array()) return build.Fail("a track has no \"list\"");
  for (const auto& element : *list) {
    if (!element.is_object()) {
      engine::Debug::LogWarning("Story " + build.storyName + ": an item that is not an object is left out");
      continue;
    }
    const std::string type = engine::json::GetString(element, "Type");
    const StoryClassRegistry::Entry* entry = StoryClassRegistry::Find(type);
    if (!entry) {
      engine::Debug::LogWarning("Story " + build.storyName + ": no item class \"" + type + "\"; the item is left out");
      continue;
    }
    // An unknown name costs only its item, but a group or track name here breaks the whole story.
    if (entry->kind != StoryClassRegistry::Kind::Item) return build.Fail("\"" + type + "\" is not an item class");
    std::shared_ptr<TimelineItem> item = entry->makeItem(element);
    // Init comes after makeItem has filled the fields, so it can rely on them.
    item->Init(element, group);
    itemCache.push_back(std::move(item));
  }
  return true;
}

void TimelineTrack::Initialize() {
  elapsedTime = 0;
  for (auto& item : itemCache) item->Initialize();
}

std::vector<float> TimelineTrack::GetMilestones(float from, float to) const {
  std::vector<float> times;
  const bool forward = from <= to;
  // The start is excluded and the end included, so adjoining ranges do not report a time twice: an
  // item at 2 belongs to 1 to 2, not to 2 to 3.
  auto within = [&](float t) { return forward ? (from < t && t <= to) : (to <= t && t < from); };
  for (const auto& item : itemCache) {
    if (within(item->fireTime)) times.push_back(item->fireTime);
    if (auto* action = dynamic_cast<const TimelineAction*>(item.get()); action && within(action->EndTime()))
      times.push_back(action->EndTime());
  }
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return times;
}

void TimelineTrack::UpdateTrack(float runningTime, float deltaTime) {
  const float prev = elapsedTime;
  elapsedTime = runningTime;
  UpdateGlobalItems(prev, runningTime, deltaTime);
}

void TimelineTrack::UpdateGlobalItems(float prev, float now, float deltaTime) {
  // The copied shared_ptrs also keep the items alive until the loop ends.
  const auto items = itemCache;  // an item may start another story, which rebuilds the tracks
  for (const auto& item : items) {
    if (auto* event = dynamic_cast<CinemaGlobalEvent*>(item.get())) {
      // The prev <= 0 test lets an event with fireTime 0 fire on the first update, where prev <
      // fireTime would be 0 < 0.
      if (!event->IsTrigged && (prev <= 0 || prev < event->fireTime) && now >= event->fireTime) {
        event->Trigger();
        event->IsTrigged = true;
      }
    } else if (auto* action = dynamic_cast<CinemaGlobalAction*>(item.get())) {
      if (action->IsEnd) continue;
      const float end = action->EndTime();
      // With fireTime 2 and duration 3, updates at 1.9, 2.1, 3 and 5 give nothing, Trigger,
      // UpdateTime(1) and End. A jump from 1.9 to 6 calls End alone, so End must cope without an
      // earlier Trigger. An action of duration 0 likewise only gets End.
      if ((prev <= 0 || prev < action->fireTime) && action->fireTime <= now && now < end) {
        action->Trigger();
      } else if (prev <= end && now >= end) {
        action->End();
        action->IsEnd = true;
      } else if (action->fireTime < now && now < end) {
        action->UpdateTime(now - action->fireTime, deltaTime);
      }
    }
  }
}

void TimelineTrack::SeekGlobalItems(float prev, float time) {
  for (const auto& item : itemCache) {
    if (auto* event = dynamic_cast<CinemaGlobalEvent*>(item.get())) {
      // Only a forward seek can meet either condition; going back fires no events.
      if ((prev < event->fireTime && event->fireTime <= time) || (event->fireTime == 0 && prev <= 0 && 0 < time))
        event->Trigger();
    } else if (auto* action = dynamic_cast<CinemaGlobalAction*>(item.get())) {
      // Every action gets this, inside its window or not, so the local time can be negative:
      // seeking to 1 with fireTime 2 passes -1.
      action->SetTime(time - action->fireTime, time - prev);
    }
  }
}

void TimelineTrack::SetTime(float time) {
  const float prev = elapsedTime;
  elapsedTime = time;
  SeekGlobalItems(prev, time);
}

// The track resets its clock but does not clear the items' marks.
void TimelineTrack::Stop() {
  elapsedTime = 0;
  for (auto& item : itemCache) item->Stop();
}

void CurveTrack::UpdateTrack(float runningTime, float deltaTime) {
  (void)deltaTime;
  elapsedTime = runningTime;
  for (const auto& item : itemCache) {
    // The cast also matches CinemaActorClipCurve, which derives from CinemaClipCurve.
    if (auto* curve = dynamic_cast<CinemaClipCurve*>(item.get())) curve->SampleTime(runningTime);
  }
}

void CurveTrack::SetTime(float time) {
  elapsedTime = time;
  for (const auto& item : itemCache) {
    // Narrower than the update: a plain CinemaClipCurve is not sampled by a seek and waits for the
    // next UpdateTrack.
    if (auto* curve = dynamic_cast<CinemaActorClipCurve*>(item.get())) curve->SampleTime(time);
  }
}

void ActorItemTrack::UpdateTrack(float runningTime, float deltaTime) {
  const float prev = elapsedTime;
  const float now = runningTime;
  elapsedTime = now;
  const auto items = itemCache;
  for (const auto& item : items) {
    if (auto* event = dynamic_cast<CinemaActorEvent*>(item.get())) {
      if (event->IsTrigged) continue;
      // An event at 0 needs now above 0, unlike in the global tracks: an update from 0 to 0 leaves
      // it waiting, the next one fires it.
      if ((prev < event->fireTime && event->fireTime <= now) || (event->fireTime == 0 && prev <= 0 && now > 0)) {
        event->Trigger(nullptr);
        event->IsTrigged = true;
      }
    } else if (auto* action = dynamic_cast<CinemaActorAction*>(item.get())) {
      if (action->IsEnd) continue;
      const float end = action->EndTime();
      if ((prev <= 0 || prev < action->fireTime) && action->fireTime <= now && now < end) {
        // The first argument is the previous update's time, not the current one.
        action->Trigger(prev, nullptr);
      } else if (prev < end && now >= end) {
        action->End(prev, nullptr);
        action->IsEnd = true;
      } else if (action->fireTime < now && now <= end) {
        action->UpdateTime(now - action->fireTime, deltaTime, nullptr);
      }
    }
  }
}

void ActorItemTrack::SetTime(float time) {
  const float prev = elapsedTime;
  elapsedTime = time;
  // Global items placed in an actor track take part in seeks through this call, though UpdateTrack
  // passes them over.
  SeekGlobalItems(prev, time);
  for (const auto& item : itemCache) {
    if (auto* event = dynamic_cast<CinemaActorEvent*>(item.get())) {
      if ((prev < event->fireTime && event->fireTime <= time) || (event->fireTime == 0 && prev <= 0 && 0 < time))
        event->Trigger(nullptr);
    } else if (auto* action = dynamic_cast<CinemaActorAction*>(item.get())) {
      // Two arguments select the overload without an actor, so an override of the three-argument
      // SetTime is not reached.
      action->SetTime(time - action->fireTime, time - prev);
    }
  }
}

void ActorItemTrack::Pause() {
  for (const auto& item : itemCache) {
    auto* action = dynamic_cast<CinemaActorAction*>(item.get());
    // Both bounds are strict, so an action standing exactly at its start or end is left alone.
    // Resume applies the same test, and picks the same actions if elapsedTime has not moved since.
    if (action && action->fireTime < elapsedTime && elapsedTime < action->EndTime()) action->Pause(nullptr);
  }
}

void ActorItemTrack::Resume() {
  for (const auto& item : itemCache) {
    auto* action = dynamic_cast<CinemaActorAction*>(item.get());
    if (action && action->fireTime < elapsedTime && elapsedTime < action->EndTime()) action->Resume(nullptr);
  }
}

void ActorItemTrack::Stop() {
  // Actor items are stopped twice: first through the plain Stop() here, then through the overload
  // that takes an actor.
  TimelineTrack::Stop();
  for (const auto& item : itemCache) {
    if (auto* event = dynamic_cast<CinemaActorEvent*>(item.get())) event->Stop(nullptr);
    else if (auto* action = dynamic_cast<CinemaActorAction*>(item.get())) action->Stop(nullptr);
  }
}
