// What the story items change in the saved character state, and the shadows they switch.
#include <algorithm>

#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "core/CallTrace.h"

CharacterVO* CharacterModel::MarkDirty(int32_t& chaId) {
  chaId = HeroineId(chaId);
  if (std::find(_dirtyKeyList.begin(), _dirtyKeyList.end(), chaId) == _dirtyKeyList.end())
    _dirtyKeyList.push_back(chaId);
  return _chaVOdic.get(chaId);
}

void CharacterModel::SetChaShowing(int32_t chaId, bool showing) {
  if (CharacterVO* vo = MarkDirty(chaId)) vo->isShowing = showing;
  SaveDirty();
}

void CharacterModel::SetChaAiId(int32_t chaId, const std::string& aiId) {
  if (CharacterVO* vo = MarkDirty(chaId)) vo->aiId = aiId;
  SaveAll();
}

void CharacterModel::SetChaLeading(int32_t chaId, bool leading) {
  if (CharacterVO* vo = MarkDirty(chaId)) vo->isLeading = leading;
}

void CharacterModel::SetChaAngle(int32_t chaId, float angle) {
  if (CharacterVO* vo = MarkDirty(chaId)) vo->chaPos.z = angle;
}

void CharacterModel::SetChaPosition(int32_t chaId, float x, float y) {
  if (CharacterVO* vo = MarkDirty(chaId)) vo->chaPos = {x, y, vo->chaPos.z};
}

void CharacterModel::SetChaTransform(int32_t chaId, float x, float y, float angle) {
  if (CharacterVO* vo = MarkDirty(chaId)) vo->chaPos = {x, y, angle};
}

void CharacterModel::SetChaWalkId(int32_t chaId, int32_t walkId) {
  if (CharacterVO* vo = MarkDirty(chaId)) vo->walkId = walkId;
}

void CharacterModel::SetChaWaitId(int32_t chaId, int32_t waitId) {
  if (CharacterVO* vo = MarkDirty(chaId)) vo->waitId = waitId;
}

void CharacterModel::SetChaSkinId(int32_t chaId, int32_t skinId) {
  if (CharacterVO* vo = MarkDirty(chaId)) vo->skinId = skinId;
}

void CharacterViewLogic::AddShadow(int32_t id) {
  Orv::CallTrace::Record("CharacterViewLogic.AddShadow " + std::to_string(id));
}

void CharacterViewLogic::RemoveShadow(int32_t id) {
  Orv::CallTrace::Record("CharacterViewLogic.RemoveShadow " + std::to_string(id));
}
