#pragma once
// Face materials of the cube stage's cube: a selected face, a target face and the normal look.
// Rotations holds the Euler angles that show each face.
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/text/OrderedDict.h"

class CubeAnimation : public engine::Component {
 public:
  std::shared_ptr<engine::Material> SelectedMaterial;
  std::shared_ptr<engine::Material> NormalMaterial;
  std::shared_ptr<engine::Material> TargetMaterial;
  engine::Handle<engine::GameObject> Cube;
  engine::Handle<engine::Camera> RenderCamera;
  std::vector<engine::Handle<engine::Renderer>> Cube_Planes;
  engine::OrderedDict<int, engine::Vector3> Rotations;

  void ResetMaterials();
  void SetTarget(int dir);
  void SetCurTarget(int dir);

  YELVO_FIELDS(CubeAnimation, engine::Component, SelectedMaterial, NormalMaterial, TargetMaterial, Cube,
               RenderCamera, Cube_Planes)

 protected:
  void Awake() override;

 private:
  void SetFace(int dir, const std::shared_ptr<engine::Material>& m);
};
