#include "engine/render/RegisterRender.h"

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layout.h"

namespace engine {

void RegisterRenderComponents() {
  RegisterComponent<Camera>("Camera");
  RegisterComponent<Renderer>("Renderer");
  RegisterComponent<SpriteRenderer>("SpriteRenderer");
  RegisterComponent<MeshRenderer>("MeshRenderer");
  RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  RegisterComponent<SortingGroup>("SortingGroup");
  RegisterComponent<TextMesh>("TextMesh");
  RegisterComponent<Projector>("Projector");
  Layout::SetLayerResolver([](std::string_view name) { return LayerMask::NameToLayer(name); });
  AddEngineResetHook("render", [] {
    Camera::ResetRegistry();
    SpriteCatalog::Clear();
    Material::ClearRegistered();
  });
}

}  // namespace engine
