/*
 * Keeps a registry of enabled canvases and answers from it, and from the object hierarchy, which
 * canvas governs a given object. Sizing and rendering questions go to the root canvas, while
 * sorting questions go to the nearest canvas that overrides sorting. UpdateCanvasRect fits a root
 * canvas to the screen or its camera, and ForceUpdateCanvases does so for the active ones before
 * running layout. For drawing, SortingRoots gives the canvases in back-to-front order and
 * GetGraphicsInDrawOrder lists the graphics of one of them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/app/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {
std::vector<Handle<Canvas>>& Registry() {
  static std::vector<Handle<Canvas>> r;  // enabled canvases in enabling order; cleared by the engine reset
  return r;
}

// Tests only the component's enabled flag, so a canvas on an inactive object is still found.
Canvas* EnabledCanvasOn(const GameObject& g) {
  for (auto& c : g.components())
    if (auto* cv = ComponentCast<Canvas>(c.get()); cv && cv->enabled() && !GameObject::IsDestroyed(*cv)) return cv;
  return nullptr;
}

// Depth-first walk, parent before children and siblings in order, so later entries draw over
// earlier ones. When given, `owners` grows in step with `out`: entry i is the nearest enabled
// canvas of graphic i.
void CollectGraphics(const GameObject& g, const Canvas& root, const Canvas* owner, std::vector<Graphic*>& out,
                     std::vector<const Canvas*>* owners) {
  if (!g.activeInHierarchy()) return;
  if (Canvas* c = EnabledCanvasOn(g)) {
    // A nested canvas with its own sorting is a separate sorting root, so its whole subtree is
    // left to that canvas's own collection.
    if (&g != &root.gameObject() && c->overrideSorting) return;
    owner = c;
  }
  for (auto& c : g.components())
    if (auto* gr = ComponentCast<Graphic>(c.get()); gr && gr->enabled() && !GameObject::IsDestroyed(*gr)) {
      out.push_back(gr);
      if (owners) owners->push_back(owner);
    }
  for (auto& ch : g.children()) CollectGraphics(*ch, root, owner, out, owners);
}
}  // namespace

void Canvas::OnEnable() {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), Handle<Canvas>(this)) == r.end()) r.emplace_back(this);
  UpdateCanvasRect();
}

void Canvas::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), Handle<Canvas>(this)), r.end());
}

void Canvas::ResetRegistry() { Registry().clear(); }

Canvas* Canvas::Of(const GameObject& go) {
  for (const GameObject* g = &go; g; g = g->parent())
    if (Canvas* c = EnabledCanvasOn(*g)) return c;
  return nullptr;
}

bool Canvas::isRootCanvas() const {
  const GameObject* p = gameObject().parent();
  return !p || !Of(*p);
}

// The topmost enabled canvas among the ancestors, or this one if there is none.
Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (const GameObject* g = gameObject().parent(); g; g = g->parent())
    if (Canvas* c = EnabledCanvasOn(*g)) root = c;
  return root;
}

// Climbs canvas by canvas until one overrides sorting or has no canvas above it; layer value and
// order are then read from that one, ignoring the values set on canvases in between.
const Canvas* Canvas::sortingRoot() const {
  const Canvas* c = this;
  while (!c->overrideSorting) {
    const GameObject* p = c->gameObject().parent();
    Canvas* up = p ? Of(*p) : nullptr;
    if (!up) break;
    c = up;
  }
  return c;
}

int Canvas::sortingLayerID() const { return SortingLayer::NameToID(sortingLayerName); }
int Canvas::sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingRoot()->sortingLayerName); }
int Canvas::effectiveSortingOrder() const { return sortingRoot()->sortingOrder; }

// Index among the root canvases in enabling order; a canvas that isn't a registered root gets the
// number of roots.
int Canvas::renderOrder() const {
  int i = 0;
  for (const Handle<Canvas>& h : Registry()) {
    Canvas* c = h.Get();
    if (!c || !c->isRootCanvas()) continue;
    if (c == this) return i;
    ++i;
  }
  return i;
}

RenderMode Canvas::effectiveRenderMode() const {
  const Canvas* root = rootCanvas();
  // Without a camera, camera mode falls back to overlay, so callers that see ScreenSpaceCamera can
  // rely on the root's worldCamera being set.
  if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera.Get()) return RenderMode::ScreenSpaceOverlay;
  return root->renderMode;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (effectiveRenderMode()) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera.Get();
    case RenderMode::WorldSpace: return root->worldCamera.Get() ? root->worldCamera.Get() : Camera::main();
  }
  return nullptr;
}

Rect Canvas::pixelRect() const {
  if (Camera* cam = eventCamera(); cam && effectiveRenderMode() == RenderMode::ScreenSpaceCamera) return cam->pixelRect();
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::UpdateCanvasRect() {
  if (!isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt) {
    if (!warnedNoRect_) Debug::LogError("Canvas on '" + gameObject().Path() + "' needs a RectTransform");
    warnedNoRect_ = true;
    return;
  }
  RenderMode mode = effectiveRenderMode();
  if (mode == RenderMode::WorldSpace) return;
  // The scaler must run before scaleFactor_ is read below, since size and scale both derive from
  // it.
  if (auto* scaler = FindComponent<CanvasScaler>(gameObject()); scaler && scaler->enabled()) {
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    set_scaleFactor(scaler->ComputeScaleFactor(screen, Screen::dpi()));
    referencePixelsPerUnit = scaler->referencePixelsPerUnit;
  }
  Rect px = pixelRect();
  float s = scaleFactor_;
  // Size in canvas units: 1920x1080 pixels at scale factor 2 give 960x540, which an overlay scales
  // by 2 to cover the screen again.
  Vector2 size{px.width / s, px.height / s};
  if (rt->sizeDelta() != size) rt->set_sizeDelta(size);
  if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->set_pivot({0.5f, 0.5f});
  Vector3 pos;
  Quaternion rot;
  float worldScale = s;
  if (mode == RenderMode::ScreenSpaceOverlay) {
    pos = {px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0};
  } else {
    Camera& cam = *worldCamera;
    const Transform& ct = cam.transform();
    pos = ct.position() + ct.forward() * planeDistance;
    rot = ct.rotation();
    // Height the camera sees at planeDistance. With orthographicSize 5 it is 10, so a canvas 540
    // units high gets a world scale of 10 / 540, about 0.0185.
    float viewHeight = cam.orthographic ? cam.orthographicSize * 2.0f
                                        : 2.0f * planeDistance * std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);
    worldScale = size.y > 0 ? viewHeight / size.y : 1.0f;
  }
  Transform& t = transform();
  Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
  // Dividing by the parent's scale cancels it, so the canvas ends up at worldScale; a zero parent
  // axis leaves the value undivided.
  Vector3 local{safeDiv(worldScale, parentScale.x), safeDiv(worldScale, parentScale.y), safeDiv(worldScale, parentScale.z)};
  if (t.localScale() != local) t.set_localScale(local);
  t.set_rotation(rot);
  t.set_position(pos);
}

void Canvas::GetGraphicsInDrawOrder(std::vector<Graphic*>& out, std::vector<const Canvas*>* owners) const {
  CollectGraphics(gameObject(), *this, this, out, owners);
}

bool Canvas::AllDefaultReferencePixels() {
  for (const Handle<Canvas>& h : Registry())
    if (Canvas* c = RegisteredObject(h); c && c->referencePixelsPerUnit != 100) return false;
  return true;
}

void Canvas::ForceUpdateCanvases() {
  // AllCanvases returns a copy, so registry changes during the updates don't disturb this loop.
  for (Canvas* c : AllCanvases()) c->UpdateCanvasRect();
  LayoutRebuilder::UpdateAll();
}

std::vector<Canvas*> Canvas::AllCanvases() {
  std::vector<Canvas*> out;
  auto& r = Registry();
  // Dropping dead handles first lets the loop below dereference without a null check.
  std::erase_if(r, [](const Handle<Canvas>& h) { return !RegisteredObject(h); });
  for (const Handle<Canvas>& h : r)
    if (Canvas* c = RegisteredObject(h); c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

std::vector<Canvas*> Canvas::SortingRoots() {
  std::vector<Canvas*> out;
  for (Canvas* c : AllCanvases())
    if (c->sortingRoot() == c) out.push_back(c);
  // Stable, so canvases with equal layer and order stay in enabling order.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingLayerValue() != b->sortingLayerValue()) return a->sortingLayerValue() < b->sortingLayerValue();
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

}  // namespace engine
