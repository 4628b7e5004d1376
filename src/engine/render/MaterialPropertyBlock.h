#pragma once
// Per-renderer material values: what a renderer's block holds is drawn in place of its shared
// material's value of the same name, so one renderer of many sharing a material can be tinted or faded
// on its own. Renderers keep a copy (Renderer::SetPropertyBlock, GetPropertyBlock).
#include <map>
#include <string>

#include "engine/scene/MathTypes.h"

namespace engine {

class MaterialPropertyBlock {
 public:
  void SetColor(const std::string& prop, Color c) { colors_[prop] = c; }
  // Clear when the block has no such colour.
  Color GetColor(const std::string& prop) const;
  void SetFloat(const std::string& prop, float v) { floats_[prop] = v; }
  float GetFloat(const std::string& prop) const;
  bool HasColor(const std::string& prop) const { return colors_.count(prop) != 0; }
  bool HasFloat(const std::string& prop) const { return floats_.count(prop) != 0; }
  bool isEmpty() const { return colors_.empty() && floats_.empty(); }
  void Clear() {
    colors_.clear();
    floats_.clear();
  }

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
};

}  // namespace engine
