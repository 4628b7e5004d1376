// The character state the story items change: saved AI ids, shown flags and shadows.
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "core/CallTrace.h"

void CharacterModel::SetChaAiId(int32_t id, const std::string& aiId) {
  if (id == 2) id = 89;
  chaAiIds[id] = aiId;
  Orv::CallTrace::Record("CharacterModel.SetChaAiId " + std::to_string(id) + " " + aiId);
}

void CharacterModel::SetChaShowing(int32_t id, bool showing) {
  if (id == 2) id = 89;
  chaShowing[id] = showing;
  Orv::CallTrace::Record("CharacterModel.SetChaShowing " + std::to_string(id) + " " + (showing ? "1" : "0"));
}

void CharacterViewLogic::AddShadow(int32_t id) {
  Orv::CallTrace::Record("CharacterViewLogic.AddShadow " + std::to_string(id));
}

void CharacterViewLogic::RemoveShadow(int32_t id) {
  Orv::CallTrace::Record("CharacterViewLogic.RemoveShadow " + std::to_string(id));
}
