#include "characters/CharacterBase.h"

#include <string>

#include "core/CallTrace.h"

void CharacterBase::SetOpa_Tween(float to, float) { opacity = to; }

void CharacterBase::AddAI(CharacterAiType, const CharacterActionVo& vo, bool isPlayWelcome) {
  ai = vo;
  Orv::CallTrace::Record("CharacterBase.AddAI(" + std::to_string(id) + "," + (isPlayWelcome ? "True" : "False") + ")");
}

void CharacterBase::RemoveAI() {
  ai.reset();
  Orv::CallTrace::Record("CharacterBase.RemoveAI(" + std::to_string(id) + ")");
}

void CharacterBase::PlayWait(bool) { Orv::CallTrace::Record("CharacterBase.PlayWait(" + std::to_string(id) + ")"); }

void CharacterBase::PlayAniEvent(int32_t actionId, float, const std::function<void()>& onEnd) {
  Orv::CallTrace::Record("CharacterBase.PlayAniEvent(" + std::to_string(id) + "," + std::to_string(actionId) + ")");
  if (onEnd) onEnd();
}
