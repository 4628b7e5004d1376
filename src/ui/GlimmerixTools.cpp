/*
 * Walks the components under an object and sets or fades their alpha, with a separate route for UI
 * graphics, a single group component and renderer materials. The immediate setters write the value
 * directly, while the fades hand tweens to the library and return one for the caller to chain on.
 * A null object is ignored throughout. SetPivot stands apart: it changes a rectangle's anchor
 * point and corrects its position.
 */
#include "ui/GlimmerixTools.h"

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Orv {
namespace tw = engine::tween;

void GlimmerixTools::SetUIOpacity(engine::GameObject* obj, float opacity) {
  if (!obj) return;
  for (engine::Graphic* g : obj->GetComponentsInChildren<engine::Graphic>(true)) g->color.a = opacity;
}

tw::Tweener* GlimmerixTools::UIDOFade(engine::GameObject* obj, float opacity, float seconds, tw::Ease ease) {
  if (!obj) return nullptr;
  tw::Tweener* last = nullptr;
  // Each graphic gets its own tween from its current alpha. They share one duration, so a
  // completion hooked on the returned tween stands for the whole fade, but any other setting
  // changed on it affects that one graphic only.
  for (engine::Graphic* g : obj->GetComponentsInChildren<engine::Graphic>(true))
    last = &tw::DOFade(*g, opacity, seconds).SetEase(ease);
  return last;
}

tw::Tweener* GlimmerixTools::UIDOCanvasGroup(engine::GameObject* obj, float opacity, float seconds, tw::Ease ease) {
  (void)ease;  // the group fade has always been linear
  if (!obj) return nullptr;
  engine::CanvasGroup& group = engine::CanvasGroup::GetOrAdd(*obj);
  return &tw::DOFade(group, opacity, seconds).SetEase(tw::Ease::Linear);
}

void GlimmerixTools::SetUIOpacityCanvasGroup(engine::GameObject* obj, float opacity) {
  if (!obj) return;
  engine::CanvasGroup::GetOrAdd(*obj).alpha = opacity;
}

void GlimmerixTools::UIDOFadeKill(engine::GameObject* obj, bool complete) {
  if (!obj) return;
  for (engine::Graphic* g : obj->GetComponentsInChildren<engine::Graphic>(false)) tw::Kill(*g, complete);
}

void GlimmerixTools::SetPivot(engine::RectTransform* rt, float pivotX, float pivotY) {
  if (!rt) return;
  const engine::Vector2 size = rt->rect().size();
  const engine::Vector2 old = rt->pivot();
  // The local distance from the old pivot to the new one. For a 200 by 100 rectangle going from
  // (0.5, 0.5) to (0, 1) it is (-100, 50).
  const engine::Vector3 shift{(pivotX - old.x) * size.x, (pivotY - old.y) * size.y, 0};
  // TransformVector carries the shift through the object's rotation and scale. The target is
  // worked out while the old pivot still applies, then written after the change.
  const engine::Vector3 world = rt->position() + rt->TransformVector(shift);
  rt->set_pivot({pivotX, pivotY});
  rt->set_position(world);
}

void GlimmerixTools::SetRenderOpacity(engine::GameObject* obj, float opacity) {
  if (!obj) return;
  for (engine::Renderer* r : obj->GetComponentsInChildren<engine::Renderer>(true)) {
    std::shared_ptr<engine::Material> m = r->material();
    if (!m || !m->HasProperty("_Color")) continue;
    // A fade still running would overwrite the new alpha on its next step, so it is stopped first.
    tw::Kill(*m, false);
    // The colour is read back so that only its alpha changes.
    engine::Color c = m->GetColor("_Color");
    c.a = opacity;
    m->SetColor("_Color", c);
  }
}

tw::Tweener* GlimmerixTools::RenderDOFade(engine::GameObject* obj, float opacity, float seconds, tw::Ease ease) {
  (void)ease;  // renderer fades run on the library's default ease
  if (!obj) return nullptr;
  tw::Tweener* last = nullptr;
  for (engine::Renderer* r : obj->GetComponentsInChildren<engine::Renderer>(true)) {
    // Materials without the colour property are passed over, so the result stays null when no
    // renderer qualifies.
    std::shared_ptr<engine::Material> m = r->material();
    if (!m || !m->HasProperty("_Color")) continue;
    last = &tw::DOFade(m, opacity, seconds);
  }
  return last;
}

}  // namespace Orv
