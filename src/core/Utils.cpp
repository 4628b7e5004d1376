/*
 * Creates the shared grey material on demand and sets or removes a material over a tree of UI
 * graphics.
 */
#include "core/Utils.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Orv {

namespace {

struct GreyMaterial {
  std::shared_ptr<engine::Material> material;
};

void Walk(engine::GameObject& go, bool grey, const std::shared_ptr<engine::Material>& material) {
  // An inactive object ends the walk for its whole subtree, so graphics below it keep the material
  // they had, even if their own objects are active.
  if (!go.activeSelf()) return;
  for (engine::Graphic* g : go.GetComponents<engine::Graphic>())
    if (g->enabled()) g->set_material(grey ? material : nullptr);
  for (size_t i = 0; i < go.childCount(); ++i) Walk(*go.GetChild(i), grey, material);
}

}  // namespace

std::shared_ptr<engine::Material> Utils::uiGreyMat() {
  GreyMaterial& g = engine::Singleton<GreyMaterial>::Instance();
  if (!g.material) {
    g.material = engine::Material::Create("UI/UIGray");
    if (!g.material) {
      engine::Debug::LogError("没有找到Shader:UI/UIGray");
      return nullptr;
    }
    g.material->name = "UIGray (hidden, not saved)";
  }
  return g.material;
}

// The material comes from the caller, not from uiGreyMat. Grey with a null material has the same
// effect as not grey.
void Utils::SetUIDrey(engine::GameObject* obj, bool grey, std::shared_ptr<engine::Material> material) {
  if (obj) Walk(*obj, grey, material);
}

}  // namespace Orv
