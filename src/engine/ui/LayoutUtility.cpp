/*
 * Works out an object's minimum, preferred and flexible sizes from its components, with axis 0 for
 * width and any other value for height. The single-size getters go through GetProperty, while
 * GetSizes applies the same priority rule to the three in one walk, so the two must be changed
 * together. AddLayoutInputs records what these answers depend on, so that a layout pass can notice
 * a change without measuring.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {
namespace {
enum class Prop { Min, Preferred, Flexible };

float Read(const ILayoutElement& e, Prop p, int axis) {
  switch (p) {
    case Prop::Min: return axis == 0 ? e.minWidth() : e.minHeight();
    case Prop::Preferred: return axis == 0 ? e.preferredWidth() : e.preferredHeight();
    case Prop::Flexible: return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
  }
  return 0;
}

float GetProperty(const RectTransform& rect, Prop p, int axis, float fallback) {
  float value = fallback;
  // Starts at the lowest int so that the first usable element replaces the fallback, even one with
  // a negative priority.
  int maxPriority = INT32_MIN;
  for (auto& c : rect.gameObject().components()) {
    auto* e = ComponentCast<ILayoutElement>(c.get());
    if (!e || GameObject::IsDestroyed(*c) || !c->isActiveAndEnabled()) continue;
    int prio = e->layoutPriority();
    if (prio < maxPriority) continue;
    float v = Read(*e, p, axis);
    // A negative value leaves maxPriority alone, so lower priorities still count. With priority 1
    // giving -1 and two elements of priority 0 giving 50 and 80, the result is 80.
    if (v < 0) continue;
    if (prio > maxPriority) {
      value = v;
      maxPriority = prio;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}
}  // namespace

void LayoutUtility::GetSizes(const RectTransform& rect, int axis, float& min, float& preferred, float& flexible) {
  // One walk for the three properties, each with its own priority rule.
  float v[3] = {0, 0, 0};
  // Priorities are tracked per property, so one element may decide the minimum and another the
  // preferred size.
  int prio[3] = {INT32_MIN, INT32_MIN, INT32_MIN};
  for (auto& c : rect.gameObject().components()) {
    auto* e = ComponentCast<ILayoutElement>(c.get());
    if (!e || GameObject::IsDestroyed(*c) || !c->isActiveAndEnabled()) continue;
    int p = e->layoutPriority();
    const Prop props[3] = {Prop::Min, Prop::Preferred, Prop::Flexible};
    for (int i = 0; i < 3; ++i) {
      if (p < prio[i]) continue;
      float x = Read(*e, props[i], axis);
      if (x < 0) continue;
      if (p > prio[i]) {
        v[i] = x;
        prio[i] = p;
      } else if (x > v[i]) {
        v[i] = x;
      }
    }
  }
  min = v[0];
  // With a minimum of 100 and a preferred size of 60, preferred comes out as 100.
  preferred = std::max(v[0], v[1]);
  flexible = v[2];
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return GetProperty(rect, Prop::Min, axis, 0); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  return std::max(GetMinSize(rect, axis), GetProperty(rect, Prop::Preferred, axis, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return GetProperty(rect, Prop::Flexible, axis, 0);
}

bool LayoutUtility::IgnoresLayout(const GameObject& go) {
  for (auto& c : go.components()) {
    auto* ig = ComponentCast<ILayoutIgnorer>(c.get());
    // One active ignorer that says yes is enough, whatever the others answer.
    if (ig && !GameObject::IsDestroyed(*c) && c->isActiveAndEnabled() && ig->ignoreLayout()) return true;
  }
  return false;
}

void LayoutUtility::AddLayoutInputs(const GameObject& go, LayoutFingerprint& out) {
  const Component* transform = &go.transform();  // never an element; skipped as the most common component
  for (auto& c : go.components()) {
    if (c.get() == transform) continue;
    auto* e = ComponentCast<ILayoutElement>(c.get());
    auto* ig = ComponentCast<ILayoutIgnorer>(c.get());
    if ((!e && !ig) || GameObject::IsDestroyed(*c)) continue;
    bool on = c->isActiveAndEnabled();
    // The flag is added even when off, so switching a component on or off changes the fingerprint
    // although a disabled one adds no further inputs.
    out.Add(on);
    if (!on) continue;
    if (e) e->AddLayoutInputs(out);
    if (ig) out.Add(ig->ignoreLayout());
  }
}

}  // namespace engine
