#include "characters/ModelTools.h"

#include <vector>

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

namespace {
// The renderers on root and under its active children, whether root itself is shown or not: a figure's
// opacity is set while it is hidden too (a story hides the town's people and makes its cast opaque before
// showing it; its end makes everyone opaque before showing them), and it shows what was set.
void FigureRenderers(const engine::GameObject& object, std::vector<engine::Renderer*>& out) {
  object.GetComponents(out);
  for (const auto& child : object.children())
    if (child->activeSelf()) FigureRenderers(*child, out);
}
}  // namespace

void ModelTools::SetRendererAlpha(engine::GameObject& root, float opa) {
  std::vector<engine::Renderer*> renderers;
  FigureRenderers(root, renderers);
  for (engine::Renderer* r : renderers) {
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
