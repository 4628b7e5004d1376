#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
std::vector<Handle<BaseRaycaster>>& Registry() {
  static std::vector<Handle<BaseRaycaster>> r;  // enabled raycasters; cleared by the engine reset
  return r;
}
}  // namespace

void BaseRaycaster::OnEnable() {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), Handle<BaseRaycaster>(this)) == r.end()) r.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), Handle<BaseRaycaster>(this)), r.end());
}

std::vector<BaseRaycaster*> BaseRaycaster::All() {
  auto& r = Registry();
  std::erase_if(r, [](const Handle<BaseRaycaster>& h) { return !h.Get(); });
  std::vector<BaseRaycaster*> out;
  for (auto& h : r)
    if (BaseRaycaster* b = h.Get(); b->isActiveAndEnabled()) out.push_back(b);
  return out;
}

void BaseRaycaster::ResetRegistry() { Registry().clear(); }

Canvas* GraphicRaycaster::canvas() const { return gameObject().GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
  Canvas* c = canvas();
  if (c && c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) return c->effectiveSortingOrder();
  return INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
  Canvas* c = canvas();
  if (c && c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) return c->rootCanvas()->renderOrder();
  return INT_MIN;
}

const Object* GraphicRaycaster::rootKey() const {
  Canvas* c = canvas();
  return c ? static_cast<const Object*>(c->rootCanvas()) : this;
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  Canvas* cv = canvas();
  if (!cv || !cv->isActiveAndEnabled()) return;
  Camera* cam = eventCamera();
  Vector2 pos = data.position;
  if (cam) {
    Vector3 vp = cam->ScreenToViewportPoint({pos.x, pos.y, 0});
    if (vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) return;
  }
  std::vector<Graphic*> order;
  cv->sortingRoot()->GetGraphicsInDrawOrder(order);
  struct Hit {
    Graphic* g;
    int depth;
  };
  std::vector<Hit> hits;
  for (size_t i = 0; i < order.size(); ++i) {
    Graphic* g = order[i];
    if (!g->raycastTarget || !g->isActiveAndEnabled() || g->canvas() != cv) continue;
    RectTransform* rt = g->rectTransform();
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, pos, cam)) continue;
    if (cam && cam->WorldToScreenPoint(rt->position()).z > cam->farClipPlane) continue;
    if (!g->Raycast(pos, cam)) continue;
    hits.push_back({g, static_cast<int>(i)});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
  Ray ray = RectTransformUtility::ScreenPointToRay(cam, pos);
  Vector3 camForward = cam ? cam->transform().forward() : Vector3{0, 0, 1};
  for (const Hit& h : hits) {
    Transform& t = h.g->transform();
    if (ignoreReversedGraphics && Vector3::Dot(camForward, t.forward()) <= 0) continue;
    float distance = 0;
    if (cam) {
      Vector3 f = t.forward();
      float den = Vector3::Dot(f, ray.direction);
      distance = den != 0 ? Vector3::Dot(f, t.position() - ray.origin) / den : 0;
      if (distance < 0) continue;
    }
    RaycastResult r;
    r.gameObject = Handle<GameObject>(&h.g->gameObject());
    r.module = Handle<BaseRaycaster>(this);
    r.distance = distance;
    r.index = static_cast<float>(results.size());
    r.depth = h.depth;
    r.sortingLayer = cv->sortingRoot()->sortingLayerID();
    r.sortingOrder = cv->effectiveSortingOrder();
    r.screenPosition = pos;
    r.worldPosition = ray.GetPoint(distance);
    r.worldNormal = -t.forward();
    results.push_back(r);
  }
}

}  // namespace engine
