/*
 * Implements what graphics share: tint fades, mesh building, and the walks up the hierarchy for
 * hit filters and clip rectangles. A fade writes tint_ and lists its graphic in the static Fading
 * list; UpdateCrossFades steps the listed graphics once per frame and drops finished or destroyed
 * ones. The tint stays out of the mesh: BuildMesh bakes in color, and MeshTint supplies the tint
 * with group alpha separately.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {
std::vector<Handle<Graphic>>& Fading() {
  static std::vector<Handle<Graphic>> f;  // graphics with a running cross-fade; cleared by the engine reset
  return f;
}
}  // namespace

Graphic* BaseMeshEffect::graphic() const { return FindComponent<Graphic>(gameObject()); }

// Built on first use and shared by each graphic without its own material, so a change to it shows
// on all of them. The shader must be findable by then, since the result of Find is dereferenced.
const std::shared_ptr<Material>& Graphic::defaultGraphicMaterial() {
  static const std::shared_ptr<Material> m = [] {
    auto mat = std::make_shared<Material>(*Shader::Find("UI/Default"));
    mat->name = "Default UI Material";
    return mat;
  }();
  return m;
}

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

// Collects the sorting root's whole draw list on each call and returns this graphic's position in
// it, so the cost grows with the canvas; avoid calling it per graphic in a loop.
int Graphic::depth() const {
  if (!isActiveAndEnabled()) return -1;
  Canvas* c = canvas();
  if (!c) return -1;
  std::vector<Graphic*> order;
  c->sortingRoot()->GetGraphicsInDrawOrder(order);
  auto it = std::find(order.begin(), order.end(), this);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

void Graphic::SetCanvasRendererColor(Color c) {
  // A running fade would overwrite the new colour on its next step.
  fade_.active = false;
  tint_ = c;
}

// Only alpha is affected by groups: a tint alpha of 0.5 under a group alpha of 0.4 gives 0.2.
Color Graphic::MeshTint() const {
  Color t = tint_;
  t.a *= CanvasGroup::GroupAlpha(gameObject());
  return t;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useRGB && !useAlpha) return;
  Color to = target;
  // Channels not being faded take their current tint as the target, so the interpolation leaves
  // them unchanged.
  if (!useRGB) to = {tint_.r, tint_.g, tint_.b, target.a};
  if (!useAlpha) to.a = tint_.a;
  if (tint_ == to) {
    fade_.active = false;
    return;
  }
  StartFade(to, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The white RGB is a filler that useRGB = false discards.
  CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::StartFade(Color to, float duration, bool ignoreTimeScale) {
  // Starts from the current tint, so a fade that interrupts another continues without a jump.
  fade_ = {true, tint_, to, duration, 0, ignoreTimeScale, Time::frameCount()};
  // Jumps straight to the end. A zero duration must not reach StepFade, which divides by it, and
  // an inactive object would have its fade stopped by UpdateCrossFades.
  if (duration <= 0 || !gameObject().activeInHierarchy()) {
    tint_ = to;
    fade_.active = false;
    return;
  }
  auto& f = Fading();
  // A restarted fade reuses its list entry; a second one would step it twice per frame.
  if (std::find(f.begin(), f.end(), Handle<Graphic>(this)) == f.end()) f.emplace_back(this);
  // The first step runs at once, as a started tween does.
  StepFade(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Graphic::StepFade(float dt) {
  if (!fade_.active) return;
  fade_.elapsed += dt;
  float t = Mathf::Clamp01(fade_.elapsed / fade_.duration);
  // The end colour is assigned directly, so rounding cannot leave the tint just short of it. With
  // duration 0.5 and a first step of 0.1, t is 0.2 and an alpha going from 1 to 0 becomes 0.8.
  tint_ = t >= 1 ? fade_.to : Color::Lerp(fade_.from, fade_.to, t);
  if (t >= 1) fade_.active = false;
}

void Graphic::UpdateCrossFades() {
  auto& f = Fading();
  std::vector<Handle<Graphic>> copy = f;
  for (const Handle<Graphic>& h : copy) {
    Graphic* g = h.Get();
    if (!g) continue;
    // A fade stops where it is when its object is switched off, like the routine that ran it.
    if (!g->gameObject().activeInHierarchy()) g->fade_.active = false;
    // StartFade already took this frame's step.
    if (g->fade_.startFrame == Time::frameCount()) continue;
    g->StepFade(g->fade_.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  std::erase_if(f, [](const Handle<Graphic>& h) {
    Graphic* g = h.Get();
    return !g || !g->fade_.active;
  });
}

void Graphic::ResetCrossFades() { Fading().clear(); }

// Walks from this object to the root and stops at the first filter that refuses. A group with
// ignoreParentGroups is still asked itself, but groups visited after it are not; filters that are
// not groups are asked regardless. A canvas that overrides sorting ends the walk only after its
// own object's components were checked.
bool Graphic::Raycast(Vector2 sp, const Camera* cam) const {
  bool ignoreParentGroups = false;
  for (const GameObject* g = &gameObject(); g; g = g->parent()) {
    bool continueTraversal = true;
    for (auto& comp : g->components()) {
      if (GameObject::IsDestroyed(*comp)) continue;
      if (auto* cv = ComponentCast<Canvas>(comp.get()); cv && cv->enabled() && cv->overrideSorting)
        continueTraversal = false;
      auto* filter = ComponentCast<ICanvasRaycastFilter>(comp.get());
      if (!filter) continue;
      bool valid = true;
      if (auto* group = ComponentCast<CanvasGroup>(comp.get())) {
        if (!group->enabled()) continue;
        if (!ignoreParentGroups && group->ignoreParentGroups) {
          ignoreParentGroups = true;
          valid = filter->IsRaycastLocationValid(sp, cam);
        } else if (!ignoreParentGroups) {
          valid = filter->IsRaycastLocationValid(sp, cam);
        }
      } else {
        valid = filter->IsRaycastLocationValid(sp, cam);
      }
      if (!valid) return false;
    }
    if (!continueTraversal) break;
  }
  return true;
}

void Graphic::AddRectQuad(VertexHelper& vh, Rect r, Color c, Rect uv) const {
  // Corners run bottom left, top left, top right, bottom right, each paired with the matching uv
  // corner.
  UIVertex q[4] = {
      {{r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()}, {}},
      {{r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()}, {}},
      {{r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()}, {}},
      {{r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()}, {}},
  };
  vh.AddQuad(q);
}

void Graphic::PopulateMesh(VertexHelper& vh) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  AddRectQuad(vh, rt->rect(), color, {0, 0, 1, 1});
}

// Effects form a chain: each one modifies the mesh left by the one before, so component order
// changes the result. Clearing first lets callers reuse one helper.
void Graphic::BuildMesh(VertexHelper& vh) const {
  vh.Clear();
  PopulateMesh(vh);
  for (auto& comp : gameObject().components()) {
    auto* fx = ComponentCast<BaseMeshEffect>(comp.get());
    if (fx && fx->enabled() && !GameObject::IsDestroyed(*fx)) fx->ModifyMesh(vh);
  }
}

// Appends to out without clearing it. The walk starts at the parent, so a mask on this object
// itself is not listed, while masks on the canvas's own object are, because the break comes after
// its components. An object with both mask kinds is added twice.
void Graphic::GetClippers(std::vector<const RectTransform*>& out) const {
  if (!maskable) return;
  Canvas* c = canvas();
  for (const GameObject* g = gameObject().parent(); g; g = g->parent()) {
    for (auto& comp : g->components()) {
      if (GameObject::IsDestroyed(*comp)) continue;
      if (auto* m = ComponentCast<Mask>(comp.get()); m && m->MaskEnabled()) out.push_back(g->rectTransform());
      if (auto* m = ComponentCast<RectMask2D>(comp.get()); m && m->isActiveAndEnabled()) out.push_back(g->rectTransform());
    }
    if (c && g == &c->gameObject()) break;
  }
}

}  // namespace engine
