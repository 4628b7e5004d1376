#pragma once
// Conversions between screen points and UI rectangles, through the camera that shows the canvas (null for
// overlay canvases, whose world x, y are screen pixels). A screen point meets a rectangle where the ray
// through it crosses the rectangle's plane.
#include "engine/render/Geometry.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
  static Ray ScreenPointToRay(const Camera* cam, Vector2 screenPoint);
  // False when the ray misses the rectangle's plane (parallel or behind).
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* cam,
                                                 Vector3& worldPoint);
  // The point in the rectangle's local space (relative to its pivot).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* cam,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* cam);
  // A world point seen by `worldCam` as a point local to `rect` seen by `uiCam` (world → screen →
  // rectangle); false when it cannot be projected onto the rectangle's plane.
  static bool WorldToLocalPointInRectangle(const RectTransform& rect, Vector3 worldPoint, const Camera* worldCam,
                                           const Camera* uiCam, Vector2& localPoint);
};

}  // namespace engine
