#pragma once
// Cameras: orthographic or perspective views of the scene, drawn by depth (lower first) with their
// culling masks. Camera space is the camera's transform without scale (x right, y up, z forward, as the
// world is left-handed); screen points are pixels from the bottom-left corner of the screen (or of the
// target texture), with z the distance in front of the camera; viewport points are 0..1 over the
// camera's pixel rectangle.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class Shader;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class TransparencySortMode { Default = 0, Perspective = 1, Orthographic = 2, CustomAxis = 3 };

class Camera : public Component {
 public:
  bool orthographic = false;
  float orthographicSize = 5;
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  int cullingMask = -1;  // every layer
  TransparencySortMode transparencySortMode = TransparencySortMode::Default;
  Vector3 transparencySortAxis{0, 0, 1};
  Rect rect{0, 0, 1, 1};  // normalised viewport rectangle on the screen
  Vector2 sensorSize{36, 24};
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  int scaledPixelWidth() const { return pixelWidth(); }
  int scaledPixelHeight() const { return pixelHeight(); }
  // Width over height of the pixel rectangle, unless set.
  float aspect() const;
  void set_aspect(float a) { aspect_ = a; }
  void ResetAspect() { aspect_ = 0; }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // A ray from the near plane through the point, along the view direction (orthographic) or away from
  // the camera (perspective).
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;
  // World to camera space and back (no scale).
  Vector3 WorldToCameraPoint(Vector3 world) const;
  Vector3 CameraToWorldPoint(Vector3 local) const;

  // The first enabled camera tagged "MainCamera"; null when there is none.
  static Camera* main();
  // Enabled cameras of active objects by depth (equal depths keep their enabling order).
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  // Draws this camera once into its target now (captures). The renderer installs the hook; headless it
  // does nothing.
  void Render();
  using RenderHook = std::function<void(Camera&)>;
  static void SetRenderHook(RenderHook hook);

  // Under a replacement shader the camera draws only the mesh and skinned mesh renderers on its layers,
  // each as a flat silhouette (no colour, the pictures' coverage) into its target. The tag is kept; the
  // renderer does not select by it.
  void SetReplacementShader(const Shader* shader, const std::string& replacementTag);
  void ResetReplacementShader() { replacementShader_ = nullptr; replacementTag_.clear(); }
  const Shader* replacementShader() const { return replacementShader_; }
  const std::string& replacementTag() const { return replacementTag_; }

  // Engine reset: forgets the enabled cameras.
  static void ResetRegistry();

  YELVO_FIELDS(Camera, Component, orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, depth,
               clearFlags, backgroundColor, cullingMask, transparencySortMode, transparencySortAxis, rect, sensorSize)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float aspect_ = 0;
  const Shader* replacementShader_ = nullptr;
  std::string replacementTag_;
};

}  // namespace engine
