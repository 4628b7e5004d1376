// What the story items change in the saved character state, and the shadows they switch.
#include <algorithm>

#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "core/Tools.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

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

// A story switches a character's shadow by its layers alone. The saved showing flag stays as it is:
// the legacy player places characters by it, and a shadow is no reason to take one off the map.
void CharacterViewLogic::AddShadow(int32_t chaId) {
  auto it = m_chaDic.find(chaId == 2 ? 89 : chaId);
  if (CharacterBase* c = it == m_chaDic.end() ? nullptr : it->second.Get())
    Orv::Tools::changeLayer(&c->transform(), "Character", "TownView");
}

void CharacterViewLogic::RemoveShadow(int32_t chaId) {
  auto it = m_chaDic.find(chaId == 2 ? 89 : chaId);
  if (CharacterBase* c = it == m_chaDic.end() ? nullptr : it->second.Get())
    Orv::Tools::changeLayer(&c->transform(), "TownView");
}

engine::Renderer* CharacterViewLogic::ShadowRenderer() const {
  // The layout's renderers come before any character's in hierarchy order; the second is the one
  // sharing the projector's material.
  // A view without its layout has no such renderer: a character's own is never taken for it.
  const std::vector<engine::Renderer*> renderers = gameObject().GetComponentsInChildren<engine::Renderer>();
  engine::Renderer* r = renderers.size() >= 2 ? renderers[1] : nullptr;
  return r && !r->GetComponentInParent<CharacterBase>() ? r : nullptr;
}

void CharacterViewLogic::SetCameraShadowOpa(float opa) {
  engine::Renderer* r = ShadowRenderer();
  const std::shared_ptr<engine::Material> m = r ? r->sharedMaterial : nullptr;
  if (!m || !m->HasProperty("_Color")) return;
  engine::tween::Kill(*m);
  engine::Color c = m->GetColor("_Color");
  c.a = opa;
  m->SetColor("_Color", c);
}

void CharacterViewLogic::SetCameraShadowOpa_tween(float opa, float timer) {
  engine::Renderer* r = ShadowRenderer();
  const std::shared_ptr<engine::Material> m = r ? r->sharedMaterial : nullptr;
  if (!m || !m->HasProperty("_Color")) return;
  engine::tween::Kill(*m);
  engine::tween::DOFade(m, opa, timer);
}
