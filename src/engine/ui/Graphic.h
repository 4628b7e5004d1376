#pragma once
// Base of everything a canvas draws and hit-tests (Image, RawImage, Text, invisible touch catchers).
//
// Drawable state for the renderer: the RectTransform's rect, `color`, material(), the mesh from
// BuildMesh (local space, vertex colours already include `color`), MeshTint() (the selectable transition
// tint times the canvas groups' alpha, to multiply every vertex colour by) and GetClippers (the masks
// that clip it). Draw order within a canvas is depth().
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/NamedFields.h"
#include "engine/scene/Component.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  bool maskable = true;

  // The material drawn with: the one set, else the default UI material ("Default UI Material").
  const std::shared_ptr<Material>& material() const { return material_ ? material_ : defaultGraphicMaterial(); }
  void set_material(std::shared_ptr<Material> m) { material_ = std::move(m); }
  bool HasCustomMaterial() const { return material_ != nullptr; }
  static const std::shared_ptr<Material>& defaultGraphicMaterial();

  // The nearest enabled canvas on this object or above; null when outside any canvas.
  Canvas* canvas() const;
  // Draw index within its canvas's sorting root; -1 when it is not drawn (inactive, disabled, no canvas).
  int depth() const;

  // Transition tint (white until a selectable or a fade changes it), animated over `duration` seconds.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color canvasRendererColor() const { return tint_; }
  void SetCanvasRendererColor(Color c);
  // tint × (1, 1, 1, canvas groups' alpha).
  Color MeshTint() const;

  // Whether a hit at the screen point counts: every raycast filter on this object and its ancestors
  // (masks, canvas groups) must accept it, up to a canvas that overrides sorting.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // The mesh: PopulateMesh, then every enabled mesh effect on the object in component order.
  void BuildMesh(VertexHelper& vh) const;
  virtual void PopulateMesh(VertexHelper& vh) const;
  // Enabled Mask and RectMask2D rectangles above (and on) this graphic, nearest first, up to its canvas.
  void GetClippers(std::vector<const RectTransform*>& out) const;

  virtual void SetNativeSize() {}
  // The original engine rebuilds meshes on these; here meshes are built on demand, so they do nothing.
  void SetAllDirty() {}
  void SetVerticesDirty() {}
  void SetMaterialDirty() {}
  void SetLayoutDirty() {}

  // Engine use: advances running cross-fades (once per frame).
  static void UpdateCrossFades();
  static void ResetCrossFades();

  YELVO_NAMED_FIELDS(Graphic, Component, (color, color), (raycastTarget, raycastTarget), (maskable, maskable),
                     (material, material_))

 protected:
  // The rect quad in local space with `color`, uv 0..1.
  void AddRectQuad(VertexHelper& vh, Rect r, Color c, Rect uv) const;

 private:
  struct Fade {
    bool active = false;
    Color from, to;
    float duration = 0, elapsed = 0;
    bool ignoreTimeScale = true;
    int64_t startFrame = -1;  // the per-frame step skips the frame that started it (it stepped already)
  };
  void StartFade(Color to, float duration, bool ignoreTimeScale);
  void StepFade(float dt);

  std::shared_ptr<Material> material_;
  Color tint_ = Color::white();
  Fade fade_;
};

}  // namespace engine
