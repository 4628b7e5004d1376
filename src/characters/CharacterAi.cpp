#include "characters/CharacterAi.h"

#include <string>

#include "core/CallTrace.h"

void CharacterAi::Init(const CharacterActionVo& actions, bool welcome) {
  vo = actions;
  isPlayWelcome = welcome;
  Orv::CallTrace::Record("CharacterAi.Init " + std::to_string(vo.ChaID) + (welcome ? " True" : " False"));
}

void CharacterAi::Move() {
  mState = ChaAiState::Move;
  Orv::CallTrace::Record("CharacterAi.Move " + std::to_string(vo.ChaID));
}

void CharacterAi::InitPointInfo() { Orv::CallTrace::Record("CharacterAi.InitPointInfo " + std::to_string(vo.ChaID)); }
