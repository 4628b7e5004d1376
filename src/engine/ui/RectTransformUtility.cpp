/*
 * Converts points between world, screen and rectangle space by casting rays at a rectangle's
 * plane. The steps build on each other: a screen point becomes a ray, the ray a world point, that
 * a local point, which is then tested against the rectangle. A ray that misses the plane therefore
 * makes each later step return false.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 p) {
  if (!cam) return {p.x, p.y};
  Vector3 s = cam->WorldToScreenPoint(p);
  return {s.x, s.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, Vector2 sp) {
  if (cam) return cam->ScreenPointToRay({sp.x, sp.y, 0});
  // With no camera the ray runs straight along +z, so x and y pass through unchanged.
  return Ray({sp.x, sp.y, -100.0f}, {0, 0, 1});
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 sp, const Camera* cam,
                                                              Vector3& world) {
  // Cleared first, so a miss leaves zero and no stale point.
  world = {};
  Ray ray = ScreenPointToRay(cam, sp);
  // The normal is the rectangle's own -z axis, so tilted rectangles are met correctly.
  Plane plane(rect.rotation() * Vector3{0, 0, -1}, rect.position());
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return false;
  world = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 sp, const Camera* cam,
                                                              Vector2& local) {
  local = {};
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, sp, cam, world)) return false;
  Vector3 l = rect.InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 sp, const Camera* cam) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, sp, cam, local)) return false;
  return rect.rect().Contains(local);
}

bool RectTransformUtility::WorldToLocalPointInRectangle(const RectTransform& rect, Vector3 worldPoint,
                                                        const Camera* worldCam, const Camera* uiCam, Vector2& local) {
  return ScreenPointToLocalPointInRectangle(rect, WorldToScreenPoint(worldCam, worldPoint), uiCam, local);
}

}  // namespace engine
