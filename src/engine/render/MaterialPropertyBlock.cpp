/*
 * Looks block values up by name, falling back to clear or 0, which HasColor and HasFloat tell from
 * stored values.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

Color MaterialPropertyBlock::GetColor(const std::string& prop) const {
  auto it = colors_.find(prop);
  return it == colors_.end() ? Color::clear() : it->second;
}

float MaterialPropertyBlock::GetFloat(const std::string& prop) const {
  auto it = floats_.find(prop);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine
