#pragma once
// The fixed table of render and collision layers, by number (0..31) and name.
//
//   0 "Default"   1 "TransparentFX"   2 "Ignore Raycast"   4 "Water"   5 "UI"
//   8 "TownView"  11 "Character"      12 "TownEffect"      13 "Guide"  18 "TownTouch"
//   19 "Bird_"    20 "Dolphin_"       21 "Crab_"           22 "SeaTurtle_"
//
// The town's cameras see 8, 11, 12 and 18 (mask 0x41900), the capture camera 8, 11 and 12 (6400), the
// guide camera 13 alone (8192); the tap colliders sit on 8 and 18 (262400); the animal kinds have a
// collision layer each, named after the kind.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}  // NOLINT: masks and ints mix freely, as in the original
  constexpr operator int() const { return value; }  // NOLINT

  // The layer number of a name; -1 for a name that is no layer.
  static int NameToLayer(std::string_view name);
  // The name of a layer number; "" for an unnamed or out-of-range number.
  static std::string LayerToName(int layer);
  // The mask with the bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

// Puts the object and every descendant (inactive ones included) on `layer`, depth first.
void SetLayerRecursively(GameObject& root, int layer);

}  // namespace engine
