#pragma once
// A canvas: the root of a tree of UI graphics drawn and hit-tested together.
//
// A root canvas sizes and places its own RectTransform once per frame (and on ForceUpdateCanvases):
//   - ScreenSpaceOverlay: the screen in pixels divided by the scale factor, centred on the screen, drawn
//     over every camera; world x, y are screen pixels.
//   - ScreenSpaceCamera: the camera's pixel rectangle divided by the scale factor, planeDistance in front of
//     worldCamera, scaled to fill its view (with the main canvas's orthographic size of design height /
//     200 and a 1:1 scaler, 100 design pixels per world unit). Without a live camera it acts as overlay.
//   - WorldSpace: left where it is.
// The scale factor comes from the object's CanvasScaler when it has an enabled one, else stays as set.
// A nested canvas draws with its root unless it overrides sorting, in which case it sorts on its own by
// sorting layer and order.
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/NamedFields.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera;
  float planeDistance = 100;
  bool overrideSorting = false;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  float referencePixelsPerUnit = 100;

  float scaleFactor() const { return scaleFactor_; }
  void set_scaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1.0f; }

  bool isRootCanvas() const;
  // The top canvas of this one's tree (itself for a root).
  Canvas* rootCanvas() const;
  // The canvas whose sorting this one draws with: itself when root or overriding, else its parent's.
  const Canvas* sortingRoot() const;
  int sortingLayerID() const;
  // Sorting layer value and order as drawn (those of the sorting root).
  int sortingLayerValue() const;
  int effectiveSortingOrder() const;
  // Order of root canvases by enabling; overlay canvases with equal sorting draw in this order.
  int renderOrder() const;
  // The effective mode (a camera canvas without a camera is an overlay).
  RenderMode effectiveRenderMode() const;
  // The camera hits and conversions go through; null for overlays.
  Camera* eventCamera() const;
  // The area the canvas covers, in screen pixels.
  Rect pixelRect() const;

  // Sizes and places a root canvas as described above; nested canvases do nothing.
  void UpdateCanvasRect();
  // Graphics this canvas draws (as a sorting root), in draw order: depth-first, parents before children,
  // components in order; subtrees of nested canvases that override sorting are left to them.
  // With `owners`, also the nearest canvas of each graphic.
  void GetGraphicsInDrawOrder(std::vector<Graphic*>& out, std::vector<const Canvas*>* owners = nullptr) const;
  // True while every enabled canvas has the default 100 reference pixels per unit (images then need no
  // canvas look-up for their pixels per unit).
  static bool AllDefaultReferencePixels();

  // Places every root canvas and runs the layout pass now (the frame does this itself).
  static void ForceUpdateCanvases();
  // Enabled canvases of active objects, in enabling order.
  static std::vector<Canvas*> AllCanvases();
  // Canvases that sort on their own (roots and overriding ones), by sorting layer value, then sorting
  // order, then enabling order: the order a renderer draws them in (overlays go after every camera).
  static std::vector<Canvas*> SortingRoots();
  // The nearest enabled canvas on the object or above it.
  static Canvas* Of(const GameObject& go);
  static void ResetRegistry();

  YELVO_NAMED_FIELDS(Canvas, Component, (renderMode, renderMode), (worldCamera, worldCamera),
                     (planeDistance, planeDistance), (overrideSorting, overrideSorting), (sortingOrder, sortingOrder),
                     (sortingLayerName, sortingLayerName), (referencePixelsPerUnit, referencePixelsPerUnit),
                     (scaleFactor, scaleFactor_))

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float scaleFactor_ = 1;
  bool warnedNoRect_ = false;
};

}  // namespace engine
