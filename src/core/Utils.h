#pragma once
// The grey look of disabled UI: a material of the shader "UI/UIGray", made on first use and kept.
#include <memory>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Orv {

class Utils {
 public:
  // Null (with the error logged) while the shader does not exist; the next use tries again.
  static std::shared_ptr<engine::Material> uiGreyMat();
  // Every active UI graphic on the object and its active descendants takes the material (grey) or the
  // default material.
  static void SetUIDrey(engine::GameObject* obj, bool grey, std::shared_ptr<engine::Material> material);
};

}  // namespace Orv
