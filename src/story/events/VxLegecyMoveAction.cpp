/*
 * Moves a figure along a polyline by time instead of by speed. Trigger stores the start position
 * and angle, which UpdateTime needs to turn elapsed time into a point and a facing through
 * PathPointAt. End then sets the last point itself, so the walk's end does not depend on the last
 * frame's timing. The figure is looked up again in each of these calls, and a missing one makes
 * the call do nothing.
 */
#include "story/events/VxLegecyMoveAction.h"

#include <cmath>

#include "characters/Character.h"
#include "characters/Character2DState.h"
#include "story/events/StoryItemInit.h"

namespace {
float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(b.x - a.x, b.y - a.y); }
constexpr float kRadToDeg = 57.29578f;
constexpr float kMoveCrossFade = 0.2f;
constexpr int32_t kMoveStopSameLayer = 0;
constexpr int32_t kMoveLoop = 2;
constexpr float kMoveOwnWalkSpeed = 0.01f;
}  // namespace

void VxLegecyMoveAction::Init(const engine::json::Value& data, TrackGroup* group) {
  (void)data;
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
}

void VxLegecyMoveAction::Trigger(float startTimer, engine::GameObject* actor) {
  (void)startTimer;
  (void)actor;
  Character* character = StoryItemInit::FindFigure(*this);
  if (!character) return;
  initPos = character->GetPosition();
  curAngle = character->GetAngle();
  if (moveAniId < 0) {
    character->PlayWalk(kMoveOwnWalkSpeed);
  } else {
    character->CrossFadeAnimation(moveAniId, moveAniSpeed, kMoveCrossFade, kMoveStopSameLayer, kMoveLoop, duration, {});
  }
}

void VxLegecyMoveAction::UpdateTime(float time, float deltaTime, engine::GameObject* actor) {
  (void)deltaTime;
  (void)actor;
  if (ChaId < 1 || duration <= 0) return;
  Character* character = StoryItemInit::FindFigure(*this);
  if (!character) return;
  engine::Vector3 position;
  float facing = 0;
  if (!PathPointAt(time / duration, position, facing)) return;
  character->SetPosition(position);
  // The track places the figure itself; the controller only turns it toward the segment, at the walk's pace.
  if (facing != curAngle) {
    character->AngleTo_Speed(facing, moveAniSpeed * TurnSpeed, {}, Character2DState::ROTATING_MOVEING);
    curAngle = facing;
  }
}

void VxLegecyMoveAction::End(float startTimer, engine::GameObject* actor) {
  (void)startTimer;
  (void)actor;
  Character* character = StoryItemInit::FindFigure(*this);
  if (!character) return;
  if (!path.empty()) character->SetPosition(path.back());
  if (endAniId < 0) {
    character->PlayWait(false);
  } else {
    character->CrossFadeAnimation(endAniId, 1, kMoveCrossFade, kMoveStopSameLayer, kMoveLoop, duration, {});
  }
}

// Walks the segments, using up total * t. From (0,0) through (3,0) to (3,1) the total is 4: t =
// 0.5 leaves 2, which is 2/3 of the first segment, giving (2,0) facing 90; t = 0.875 leaves 3.5,
// so 0.5 falls on the second, giving (3,0.5) facing 0. z is interpolated but adds no length.
bool VxLegecyMoveAction::PathPointAt(float t, engine::Vector3& position, float& facing) const {
  std::vector<engine::Vector3> points{initPos};
  points.insert(points.end(), path.begin(), path.end());
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += PlanarDistance(points[i - 1], points[i]);
  if (total == 0) return false;
  float remaining = total * t;
  for (size_t i = 1; i < points.size(); ++i) {
    const engine::Vector3 a = points[i - 1];
    const engine::Vector3 b = points[i];
    const float d = PlanarDistance(a, b);
    if (remaining > d) {
      remaining -= d;
      continue;
    }
    // A segment of no length would otherwise divide by zero.
    const float k = d == 0 ? 0 : remaining / d;
    position = {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
    // With x passed before y, the angle runs clockwise from +y; a segment toward -x gives -90,
    // which becomes 270.
    facing = std::atan2(b.x - a.x, b.y - a.y) * kRadToDeg;
    if (facing < 0) facing += 360;
    return true;
  }
  return false;
}

float VxLegecyMoveAction::GetSpeed() const {
  if (path.empty() || duration == 0) return 1;
  float total = PlanarDistance(initPos, path.front());
  for (size_t i = 1; i < path.size(); ++i) total += PlanarDistance(path[i - 1], path[i]);
  return total / duration;
}
