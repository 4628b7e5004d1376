#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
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
  int maxPriority = INT32_MIN;
  for (auto& c : rect.gameObject().components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e || GameObject::IsDestroyed(*c) || !c->isActiveAndEnabled()) continue;
    int prio = e->layoutPriority();
    if (prio < maxPriority) continue;
    float v = Read(*e, p, axis);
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

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return GetProperty(rect, Prop::Min, axis, 0); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  return std::max(GetMinSize(rect, axis), GetProperty(rect, Prop::Preferred, axis, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return GetProperty(rect, Prop::Flexible, axis, 0);
}

bool LayoutUtility::IgnoresLayout(const GameObject& go) {
  for (auto& c : go.components()) {
    auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get());
    if (ig && !GameObject::IsDestroyed(*c) && c->isActiveAndEnabled() && ig->ignoreLayout()) return true;
  }
  return false;
}

}  // namespace engine
