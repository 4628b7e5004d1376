#include "characters/CharacterModel.h"

#include "core/CallTrace.h"

void CharacterModel::InitModel() { Orv::CallTrace::Record("CharacterModel.InitModel"); }

void CharacterModel::SaveDirty() { Orv::CallTrace::Record("CharacterModel.SaveDirty"); }

void CharacterModel::SetChaTransform(int32_t id, float x, float y, float angle) {
  if (id == 2) id = 89;
  chaTransforms[id] = {x, y, angle};
  Orv::CallTrace::Record("CharacterModel.SetChaTransform " + std::to_string(id));
}

void CharacterModel::ClearAll() { Orv::CallTrace::Record("CharacterModel.ClearAll"); }
