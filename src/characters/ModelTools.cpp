#include "characters/ModelTools.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void ModelTools::SetModelSortingOrder(engine::Transform* transform, int sortingOrder) {
  if (!transform) return;
  for (auto* r : transform->gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
    r->sortingOrder = sortingOrder;
  for (auto* r : transform->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
    r->sortingOrder = sortingOrder;
}

void ModelTools::SetRenderOrder(engine::Transform* transform, int order) {
  if (!transform) return;
  for (auto* r : transform->gameObject().GetComponentsInChildren<engine::Renderer>(true)) r->sortingOrder = order;
}

void ModelTools::SetRendererAlpha(engine::GameObject& root, float opa) {
  for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>()) {
    const std::shared_ptr<engine::Material>& m = r->sharedMaterial;
    if (m && !m->HasProperty("_Color")) continue;
    engine::MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    engine::Color c = m ? m->GetColor("_Color") : engine::Color::white();
    c.a = opa;
    block.SetColor("_Color", c);
    r->SetPropertyBlock(block);
  }
}
