/*
 * Converts points between world, camera, viewport and screen space, and keeps the process-wide
 * list of enabled cameras with the render hook. World points pass through camera space to the
 * viewport and then the pixel rectangle; the way back reverses those steps, and rays are built on
 * it. Both directions share aspect() and pixelRect(), so a change to either must keep them inverse
 * to each other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
struct CameraRegistry {
  std::vector<Handle<Camera>> enabled;  // in enabling order
  Camera::RenderHook hook;
};
CameraRegistry& Reg() {
  static CameraRegistry r;  // the process's cameras; the engine reset clears it
  return r;
}
}  // namespace

void Camera::OnEnable() {
  auto& v = Reg().enabled;
  // A camera already listed keeps its place and isn't added twice.
  if (std::find(v.begin(), v.end(), Handle<Camera>(this)) == v.end()) v.emplace_back(this);
}

void Camera::OnDisable() {
  auto& v = Reg().enabled;
  v.erase(std::remove(v.begin(), v.end(), Handle<Camera>(this)), v.end());
}

// Only the camera list is emptied; the render hook stays installed.
void Camera::ResetRegistry() { Reg().enabled.clear(); }

Rect Camera::pixelRect() const {
  float w = targetTexture ? static_cast<float>(targetTexture->width) : static_cast<float>(Screen::width());
  float h = targetTexture ? static_cast<float>(targetTexture->height) : static_cast<float>(Screen::height());
  // Edges are clamped rather than the width, so a rect partly off the target is cut: x = -0.25
  // with width 1 covers 0 to 0.75.
  float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
  // Zero or less means not set, so the ratio follows the pixel rectangle.
  if (aspect_ > 0) return aspect_;
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToCameraPoint(Vector3 world) const {
  const Transform& t = transform();
  return t.rotation().Inverse() * (world - t.position());
}

Vector3 Camera::CameraToWorldPoint(Vector3 local) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 c = WorldToCameraPoint(world);
  float a = aspect();
  if (orthographic) {
    // orthographicSize is half the view's height: at size 5 the view is 10 high, and c.y = 2.5
    // lands at 0.75.
    float h = orthographicSize * 2.0f;
    return {0.5f + c.x / (h * a), 0.5f + c.y / h, c.z};
  }
  // The view's height at distance 1. At 90 degrees it is 2, so at depth 10 the view is 20 high and
  // c.y = 5 lands at 0.75.
  float th = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * 2.0f;
  // Avoids dividing by zero in the camera's own plane; the returned z is still the true depth.
  float z = std::fabs(c.z) < 1e-7f ? 1e-7f : c.z;
  return {0.5f + c.x / (z * th * a), 0.5f + c.y / (z * th), c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  float a = aspect();
  Vector3 c;
  if (orthographic) {
    float h = orthographicSize * 2.0f;
    c = {(v.x - 0.5f) * h * a, (v.y - 0.5f) * h, v.z};
  } else {
    float th = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * 2.0f;
    // The view widens with depth, so v.z must be the wanted distance; at 0 every viewport point
    // gives the camera's position.
    c = {(v.x - 0.5f) * th * a * v.z, (v.y - 0.5f) * th * v.z, v.z};
  }
  return CameraToWorldPoint(c);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect r = pixelRect();
  // An empty pixel rectangle gives 0 rather than a division by zero.
  return {r.width != 0 ? (s.x - r.x) / r.width : 0.0f, r.height != 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
  Vector3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  if (orthographic) return Ray(origin, transform().forward());
  // Points from the camera through the near-plane point. This needs a non-zero nearClipPlane, as
  // at 0 the two coincide and leave no direction.
  return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Camera* Camera::main() {
  // Enabling order decides between several tagged cameras, not depth.
  for (const Handle<Camera>& h : Reg().enabled)
    if (Camera* c = h.Get(); c && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (const Handle<Camera>& h : Reg().enabled)
    if (Camera* c = h.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

void Camera::Render() {
  // Calling an empty std::function would throw.
  if (Reg().hook) Reg().hook(*this);
}

void Camera::SetRenderHook(RenderHook hook) { Reg().hook = std::move(hook); }

void Camera::SetReplacementShader(const Shader* shader, const std::string& replacementTag) {
  // Held as a bare pointer, so the camera doesn't keep the shader alive.
  replacementShader_ = shader;
  replacementTag_ = shader ? replacementTag : std::string();
}

}  // namespace engine
