#include "characters/CharacterAvatar.h"

#include <string>

#include "core/CallTrace.h"
#include "engine/base/Log.h"

engine::GameObject* CharacterAvatar::BuildCharacter(ResLoader&, int32_t chaId, bool,
                                                    const std::map<EClothType, int32_t>*) {
  Orv::CallTrace::Record("CharacterAvatar.BuildCharacter " + std::to_string(chaId));
  engine::Debug::Log("CharacterAvatar: dressed figures are not built yet (character " + std::to_string(chaId) + ")");
  return nullptr;
}

void CharacterAvatar::JudgeNeedLight(engine::GameObject*, bool) {}
