#include "story/events/VxLegecyMoveAction.h"

#include <cmath>

#include "characters/CharacterBase.h"
#include "story/events/StoryItemInit.h"

namespace {
float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(b.x - a.x, b.y - a.y); }
constexpr float kRadToDeg = 57.29578f;
}  // namespace

void VxLegecyMoveAction::Init(const engine::json::Value& data, TrackGroup* group) {
  (void)data;
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
}

void VxLegecyMoveAction::Trigger(float startTimer, engine::GameObject* actor) {
  (void)startTimer;
  (void)actor;
  CharacterBase* character = StoryItemInit::FindCharacter(*this);
  if (!character) return;
  initPos = character->GetPosition();
  curAngle = character->GetAngle();
  character->isWalking = true;
}

void VxLegecyMoveAction::UpdateTime(float time, float deltaTime, engine::GameObject* actor) {
  (void)deltaTime;
  (void)actor;
  if (ChaId < 1 || duration <= 0) return;
  CharacterBase* character = StoryItemInit::FindCharacter(*this);
  if (!character) return;
  engine::Vector3 position;
  float facing = 0;
  if (!PathPointAt(time / duration, position, facing)) return;
  character->SetPosition(position);
  // The figure turns towards the new facing while it walks; until the figures come it faces it at once.
  if (facing != curAngle) {
    character->SetAngle(facing);
    curAngle = facing;
  }
}

void VxLegecyMoveAction::End(float startTimer, engine::GameObject* actor) {
  (void)startTimer;
  (void)actor;
  CharacterBase* character = StoryItemInit::FindCharacter(*this);
  if (!character) return;
  character->isWalking = false;
  if (!path.empty()) character->SetPosition(path.back());
}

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
    const float k = d == 0 ? 0 : remaining / d;
    position = {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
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
