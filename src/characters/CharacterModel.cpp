#include "characters/CharacterModel.h"

#include "core/CallTrace.h"

void CharacterModel::InitModel() { Orv::CallTrace::Record("CharacterModel.InitModel"); }

void CharacterModel::SaveDirty() { Orv::CallTrace::Record("CharacterModel.SaveDirty"); }

void CharacterModel::ClearAll() { Orv::CallTrace::Record("CharacterModel.ClearAll"); }
