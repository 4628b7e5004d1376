/*
 * Looks layers up in one constant table by scanning it in either direction, and builds masks from
 * those lookups; a separate helper moves whole object trees to a layer.
 */
#include "engine/render/LayerMask.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
struct LayerName {
  int layer;
  const char* name;
};
constexpr LayerName kLayers[] = {
    {0, "Default"},   {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},        {5, "UI"},
    {8, "TownView"},  {11, "Character"},    {12, "TownEffect"},    {13, "Guide"},       {18, "TownTouch"},
    {19, "Bird_"},    {20, "Dolphin_"},     {21, "Crab_"},         {22, "SeaTurtle_"},
};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (const LayerName& l : kLayers)
    if (name == l.name) return l.layer;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  for (const LayerName& l : kLayers)
    if (l.layer == layer) return l.name;
  return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    int l = NameToLayer(n);
    // The check keeps the -1 of an unknown name out of the shift. "Default" and "Water" give 1 <<
    // 0 | 1 << 4 = 17.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}

void SetLayerRecursively(GameObject& root, int layer) {
  root.set_layer(layer);
  for (auto& child : root.children()) SetLayerRecursively(*child, layer);
}

}  // namespace engine
