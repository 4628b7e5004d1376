#pragma once
// Set-if-changed helpers for component properties: each answers whether it stored the new value.
#include <memory>

#include "engine/scene/MathTypes.h"

namespace Orv {

class SetPropertyUtilityExt {
 public:
  // False when all four channels are exactly equal.
  static bool SetColor(engine::Color& current, const engine::Color& value) {
    if (current.r == value.r && current.g == value.g && current.b == value.b && current.a == value.a) return false;
    current = value;
    return true;
  }
  // False when both are empty or the held object is the new one.
  template <class T>
  static bool SetClass(std::shared_ptr<T>& current, const std::shared_ptr<T>& value) {
    if ((!current && !value) || current == value) return false;
    current = value;
    return true;
  }
};

}  // namespace Orv
