#pragma once
// The anchors the circular lists lay their content and cells out from: top-left, or stretched along the
// axis across the scroll direction (top edge when vertical, left edge when horizontal). Anything else
// is set to the stretched form.
#include "engine/scene/RectTransform.h"

namespace Orv {

inline void CheckAnchor(engine::RectTransform& rt, bool vertical) {
  auto same = [&rt](engine::Vector2 min, engine::Vector2 max) { return rt.anchorMin() == min && rt.anchorMax() == max; };
  if (vertical) {
    if (same({0, 1}, {0, 1}) || same({0, 1}, {1, 1})) return;
    rt.set_anchorMin({0, 1});
    rt.set_anchorMax({1, 1});
  } else {
    if (same({0, 1}, {0, 1}) || same({0, 0}, {0, 1})) return;
    rt.set_anchorMin({0, 0});
    rt.set_anchorMax({0, 1});
  }
}

}  // namespace Orv
