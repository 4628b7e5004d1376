#include "characters/ModelTools.h"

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
