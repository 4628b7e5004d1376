// What the legacy story commands ask of a character and of its saved record.
#include <cmath>

#include "characters/CharacterBase.h"
#include "core/CallTrace.h"

namespace {
void NoteCharacter(const std::string& op, int32_t id, const std::string& rest) {
  Orv::CallTrace::Record("Character." + op + " " + std::to_string(id) + " " + rest);
}
}  // namespace

float CharacterBase::StepAngle(float dx, float dy) {
  constexpr float kDegrees = 57.29577951308232f;
  float a = 90.0f - std::atan2(dy, dx) * kDegrees;
  while (a < 0) a += 360;
  while (a >= 360) a -= 360;
  return a;
}

void CharacterBase::MoveTo(const std::vector<engine::Vector3>& path, float, const engine::Action& onArrive) {
  NoteCharacter("MoveTo", ChaId, std::to_string(path.size()));
  if (!path.empty()) {
    const engine::Vector3 from = path.size() > 1 ? path[path.size() - 2] : GetPosition();
    const engine::Vector3 to = path.back();
    if (to.x != from.x || to.y != from.y) SetAngle(StepAngle(to.x - from.x, to.y - from.y));
    SetPosition(to);
  }
  onArrive();
}

void CharacterBase::PlayAni(int32_t actionId, float, float, const engine::Action& endCall, bool, int32_t) {
  NoteCharacter("PlayAni", ChaId, std::to_string(actionId));
  endCall();
}

void CharacterBase::SetWaitAni(int32_t waitId, bool atOnce) {
  waitAniId = waitId;
  NoteCharacter("SetWaitAni", ChaId, std::to_string(waitId) + " " + (atOnce ? "1" : "0"));
}

void CharacterBase::SetWalkAni(int32_t walkId) {
  walkAniId = walkId;
  NoteCharacter("SetWalkAni", ChaId, std::to_string(walkId));
}
