// The story's calls on a character by action id, and the ones it still makes on any character.
#include <cmath>

#include "characters/Character.h"
#include "characters/CharacterBase.h"
#include "characters/ICharacterActionItem.h"
#include "core/StoryDataManager.h"

namespace {
const ICharacterActionItem* LegacyActionRow(int32_t actionId) {
  return StoryDataManager::GetInstance().GetCharacterActionById(actionId);
}
}  // namespace

float CharacterBase::StepAngle(float dx, float dy) {
  constexpr float kDegrees = 57.29577951308232f;
  float a = 90.0f - std::atan2(dy, dx) * kDegrees;
  while (a < 0) a += 360;
  while (a >= 360) a -= 360;
  return a;
}

void CharacterBase::PlayAniEvent(int32_t actionId, float fadeLen, int32_t wrapMode, const engine::Action& endCall) {
  const ICharacterActionItem* row = LegacyActionRow(actionId);
  if (!row) {
    if (endCall) endCall();
    return;
  }
  PlayAniEvent(row, fadeLen, static_cast<engine::WrapMode>(wrapMode), endCall);
}

void CharacterBase::PlayAniGroup(const std::vector<int32_t>& actionIds, float speed, int32_t playType,
                                 const engine::Action& endCall, bool isWait) {
  ActionList rows;
  for (int32_t id : actionIds)
    if (const ICharacterActionItem* row = LegacyActionRow(id)) rows.push_back(row);
  if (rows.empty()) {
    if (endCall) endCall();
    return;
  }
  PlayAniGroup(rows, speed, playType, endCall, isWait);
}

void CharacterBase::PlayAni(int32_t actionId, float time, float delayTime, const engine::Action& endCall, bool isWait,
                            int32_t wrapMode) {
  const ICharacterActionItem* row = LegacyActionRow(actionId);
  if (!row) {
    if (endCall) endCall();
    return;
  }
  PlayAni(row, time, delayTime, endCall, isWait, static_cast<engine::WrapMode>(wrapMode));
}

void CharacterBase::CrossFadeAnimation(int32_t actionId, float speed, float targetWeight, int32_t playMode,
                                       int32_t wrapMode, float playTime, const engine::Action& endCall) {
  // A figure cross-fades its own clips; any other kind has none and ends at once.
  if (auto* figure = dynamic_cast<Character*>(this)) {
    figure->CrossFadeAnimation(actionId, speed, targetWeight, playMode, wrapMode, playTime, endCall);
    return;
  }
  if (endCall) endCall();
}

// The story's skin command keeps the skin in the saved state; the figure itself shows no skin.
void CharacterBase::SetSkin(const std::string&) {}
