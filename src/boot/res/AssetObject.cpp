/*
 * Implements the template side of the asset holder: a layout template is reached through a handle
 * and destroyed only when owned.
 */
#include "boot/res/AssetObject.h"

#include "engine/scene/GameObject.h"

AssetObject AssetObject::Template(engine::GameObject* tpl, bool owned) {
  AssetObject a;
  if (!tpl) return a;
  a.template_ = engine::HandleBase(tpl);
  a.type_ = typeid(engine::GameObject);
  a.isTemplate_ = true;
  a.ownsTemplate_ = owned;
  return a;
}

engine::GameObject* AssetObject::TemplateObject() const {
  if (!isTemplate_) return nullptr;
  return dynamic_cast<engine::GameObject*>(template_.GetObject());
}

void AssetObject::Unload() {
  // The owned template is destroyed while the handle still refers to it; the reset then makes a
  // second Unload harmless.
  if (ownsTemplate_)
    if (engine::GameObject* g = TemplateObject()) engine::DestroyImmediate(g);
  *this = AssetObject();
}
