#pragma once
// A projector lays its material's "_ShadowTex" (a render texture, usually a camera's target) over the
// world along its forward axis: the texture covers the projector's orthographic rectangle
// (2 · orthographicSize high, aspectRatio times as wide, centred on the projector in its right and up
// axes) and lands where the lines of that rectangle along forward meet the ground plane (through the
// world origin, normal `groundNormal`). Where it lands, every camera drawing the projector's layer
// darkens the world by the texture's coverage times the material's "_Color" alpha (and its
// "_ShadowStrength", 1 without it), at the projector's
// place in the sort (its sorting layer and order, as a renderer's). A camera with the same pose,
// size and aspect as the projector that draws silhouettes into the texture thus casts shadows.
//
// The window renderer draws projectors by laying the silhouettes of the camera that draws into the
// texture along forward onto the ground (the same picture, without sampling a slanted texture); headless
// nothing is drawn.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class Material;
class RenderTexture;

class Projector : public Component {
 public:
  std::shared_ptr<Material> material;
  bool orthographic = true;
  float orthographicSize = 10;
  float aspectRatio = 1;
  float nearClipPlane = 0.1f;
  float farClipPlane = 100;
  float fieldOfView = 60;
  int ignoreLayers = 0;
  Vector3 groundNormal{0, 0, -1};
  Vector3 groundPoint{0, 0, 0};  // a world point of the ground plane
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // How dark full coverage at "_Color" alpha 1 makes the ground: the material's "_ShadowStrength"
  // (1 without it), so a shadow that fades with the characters' opacity never turns black.
  float Strength() const;
  // The render texture under "_ShadowTex" of the material, or null.
  std::shared_ptr<RenderTexture> ShadowTexture() const;
  // The world corners where the texture lands (bottom-left, top-left, top-right, bottom-right of the
  // texture); false when forward runs along the ground.
  bool GroundCorners(Vector3 out[4]) const;

  YELVO_FIELDS(Projector, Component, material, orthographic, orthographicSize, aspectRatio, nearClipPlane,
               farClipPlane, fieldOfView, ignoreLayers, groundNormal, groundPoint, sortingLayerName, sortingOrder)
};

}  // namespace engine
