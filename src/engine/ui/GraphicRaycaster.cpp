/*
 * Keeps the list of enabled raycasters and finds which graphics of a canvas lie under the pointer.
 * GraphicRaycaster::Raycast turns the screen position into a world ray, and RayWalk carries it
 * through the tree of the sorting root, numbering graphics in visiting order and collecting hits
 * that belong to this canvas. The hits are then sorted topmost first, filtered by facing and
 * distance, and appended to the caller's results.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentCast.h"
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
  // Enabling twice must not list a raycaster twice, or its hits would be reported twice.
  if (std::find(r.begin(), r.end(), Handle<BaseRaycaster>(this)) == r.end()) r.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), Handle<BaseRaycaster>(this)), r.end());
}

// Removes dead handles first, so the loop below can use each pointer without a null test. The
// result follows the order of enabling, not any sorting priority.
std::vector<BaseRaycaster*> BaseRaycaster::All() {
  auto& r = Registry();
  std::erase_if(r, [](const Handle<BaseRaycaster>& h) { return !RegisteredObject(h); });
  std::vector<BaseRaycaster*> out;
  for (auto& h : r)
    if (BaseRaycaster* b = RegisteredObject(h); b->isActiveAndEnabled()) out.push_back(b);
  return out;
}

void BaseRaycaster::ResetRegistry() { Registry().clear(); }

Canvas* GraphicRaycaster::canvas() const { return FindComponent<Canvas>(gameObject()); }

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
  Canvas* c = canvas();
  if (c && c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) return c->effectiveSortingOrder();
  // INT_MIN places canvases that are not overlays below any overlay when larger values win.
  return INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
  Canvas* c = canvas();
  if (c && c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) return c->rootCanvas()->renderOrder();
  return INT_MIN;
}

// Raycasters whose canvases share a root canvas return the same pointer, so callers can tell that
// they belong together; without a canvas the raycaster is its own key.
const Object* GraphicRaycaster::rootKey() const {
  Canvas* c = canvas();
  return c ? static_cast<const Object*>(c->rootCanvas()) : this;
}

namespace {
struct Hit {
  Graphic* g;
  int depth;
};

// One walk over the canvas's tree that carries the pointer's ray down into each object's local space
// (inverse translation, rotation, scale per level) and each rectangle's parent rectangle, so a hit test
// costs a few operations per object instead of rebuilding every object's world matrix from the root.
// The rectangles follow RectTransform's own rules (rect and local position from anchors, pivot,
// anchored position and size delta in the parent's rectangle).
class RayWalk {
 public:
  RayWalk(const Canvas& sortRoot, const Canvas& target, Vector2 screen, const Camera* cam, std::vector<Hit>& hits)
      : root_(sortRoot), target_(target), screen_(screen), cam_(cam), hits_(hits) {}

  // Brings the ray into the space of the root's parent, which is what Visit expects on entry. The
  // direction is transformed as a vector, so translation does not affect it.
  void Run(const Ray& worldRay) {
    const GameObject& go = root_.gameObject();
    Vector3 o = worldRay.origin, d = worldRay.direction;
    Rect parentRect;
    bool parentIsRect = false;
    if (const Transform* p = go.transform().parent()) {
      Matrix4x4 w2l = p->worldToLocalMatrix();
      o = w2l.MultiplyPoint(o);
      d = w2l.MultiplyVector(d);
      if (auto* prt = ComponentCast<RectTransform>(const_cast<Transform*>(p))) {
        parentRect = prt->rect();
        parentIsRect = true;
      }
    }
    Visit(go, o, d, parentRect, parentIsRect, &root_);
  }

 private:
  // Takes the ray in the parent's space. owner is the nearest canvas so far, which decides whether
  // a graphic belongs to the target canvas.
  void Visit(const GameObject& go, Vector3 o, Vector3 d, Rect parentRect, bool parentIsRect, const Canvas* owner) {
    if (!go.activeInHierarchy()) return;
    const Transform& t = go.transform();
    auto* rt = ComponentCast<RectTransform>(const_cast<Transform*>(&t));
    Vector3 lp;
    Rect rect;
    if (rt) {
      Rect pr = parentIsRect ? parentRect : Rect{};
      Vector2 amin = rt->anchorMin(), amax = rt->anchorMax(), pivot = rt->pivot(), sd = rt->sizeDelta();
      // The anchors span a share of the parent and sizeDelta adds to it: a parent 200 wide,
      // anchors 0 to 1 and sizeDelta -20 give 180, and with pivot 0.5 the rectangle starts at x =
      // -90.
      Vector2 size{pr.width * (amax.x - amin.x) + sd.x, pr.height * (amax.y - amin.y) + sd.y};
      rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
      Vector2 ref{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
      Vector3 ap = rt->anchoredPosition3D();
      // The pivot's position in the parent's space. In the same example with the parent's
      // rectangle starting at -100, the reference is 0.5, so x is -100 + 100 plus the anchored
      // offset.
      lp = {pr.x + pr.width * ref.x + ap.x, pr.y + pr.height * ref.y + ap.y, ap.z};
    } else {
      lp = t.localPosition();
    }
    Vector3 s = t.localScale();
    // This also keeps the divisions below away from zero.
    if (s.x == 0 || s.y == 0 || s.z == 0) return;  // flattened: nothing below can be hit
    Quaternion inv = t.localRotation().Inverse();
    // Undoes the local transform in reverse order: position, rotation, then scale. The direction
    // is deliberately not normalised, so a distance along the ray means the same in every local
    // space.
    Vector3 ol = inv * (o - lp), dl = inv * d;
    ol = {ol.x / s.x, ol.y / s.y, ol.z / s.z};
    dl = {dl.x / s.x, dl.y / s.y, dl.z / s.z};
    for (auto& c : go.components())
      if (auto* cv = ComponentCast<Canvas>(c.get()); cv && cv->enabled() && !GameObject::IsDestroyed(*cv)) {
        // A nested canvas that overrides sorting is left out with its whole subtree. The starting
        // canvas is exempt, as it may override sorting itself.
        if (&go != &root_.gameObject() && cv->overrideSorting) return;
        owner = cv;
        break;
      }
    for (auto& c : go.components()) {
      auto* g = ComponentCast<Graphic>(c.get());
      if (!g || !g->enabled() || GameObject::IsDestroyed(*g)) continue;
      // The number is taken before the hit tests, so graphics that cannot be hit still use one up.
      // With a background 0, a label 1 that is no raycast target and a button 2, the button keeps
      // depth 2.
      int depth = index_++;
      if (!g->raycastTarget || owner != &target_ || !rt || !g->isActiveAndEnabled()) continue;
      // The ray runs parallel to the graphic's plane, and the division below would blow up.
      if (std::fabs(dl.z) < 1e-12f) continue;
      // Solves for local z = 0, the plane of the rectangle: an origin z of -10 and a direction z
      // of 2 meet it at 5. Zero or less means the plane is not ahead of the ray's origin.
      float along = -ol.z / dl.z;
      if (along <= 0) continue;
      Vector2 p{ol.x + dl.x * along, ol.y + dl.y * along};
      if (!rect.Contains(p)) continue;
      // Comes last because it climbs the ancestors and asks their filters, which costs far more
      // than the tests above.
      if (!g->Raycast(screen_, cam_)) continue;
      hits_.push_back({g, depth});
    }
    // Children are visited after their parent's graphics and in sibling order, so later ones get
    // higher numbers and sort on top. Below a plain Transform, parentIsRect is false and anchors
    // resolve against an empty rectangle.
    for (auto& ch : go.children()) Visit(*ch, ol, dl, rect, rt != nullptr, owner);
  }

  const Canvas& root_;
  const Canvas& target_;
  Vector2 screen_;
  const Camera* cam_;
  std::vector<Hit>& hits_;
  int index_ = 0;
};
}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  Canvas* cv = canvas();
  if (!cv || !cv->isActiveAndEnabled()) return;
  Camera* cam = eventCamera();
  Vector2 pos = data.position;
  if (cam) {
    Vector3 vp = cam->ScreenToViewportPoint({pos.x, pos.y, 0});
    // The pointer is outside this camera's viewport, so the tree is not walked.
    if (vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) return;
  }
  std::vector<Hit> hits;
  Ray ray = RectTransformUtility::ScreenPointToRay(cam, pos);
  // Starts at the sorting root rather than this canvas, so that depths count across all canvases
  // sorted together; hits are still limited to this canvas.
  RayWalk(*cv->sortingRoot(), *cv, pos, cam, hits).Run(ray);
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
  Vector3 camForward = cam ? cam->transform().forward() : Vector3{0, 0, 1};
  for (const Hit& h : hits) {
    Transform& t = h.g->transform();
    // Drops graphics facing away, and also those exactly edge-on, where the product is 0. Without
    // a camera the view direction is taken as +z.
    if (ignoreReversedGraphics && Vector3::Dot(camForward, t.forward()) <= 0) continue;
    float distance = 0;
    if (cam) {
      Vector3 f = t.forward();
      float den = Vector3::Dot(f, ray.direction);
      // Distance along the world ray to the graphic's plane: a plane 10 units straight ahead gives
      // 10. A parallel ray gives 0 instead of dividing by zero.
      distance = den != 0 ? Vector3::Dot(f, t.position() - ray.origin) / den : 0;
      if (distance < 0) continue;
    }
    RaycastResult r;
    r.gameObject = Handle<GameObject>(&h.g->gameObject());
    r.module = Handle<BaseRaycaster>(this);
    r.distance = distance;
    // results may already hold hits of other raycasters, so numbering continues from its size:
    // after three earlier results the next index is 3.
    r.index = static_cast<float>(results.size());
    r.depth = h.depth;
    r.sortingLayer = cv->sortingRoot()->sortingLayerID();
    r.sortingOrder = cv->effectiveSortingOrder();
    r.screenPosition = pos;
    // Without a camera the distance is 0, so this is the ray's origin.
    r.worldPosition = ray.GetPoint(distance);
    r.worldNormal = -t.forward();
    results.push_back(r);
  }
}

}  // namespace engine
