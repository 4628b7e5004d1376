/*
 * Translates between the names, ids and draw-order values of a fixed set of sorting layers. An id
 * is a position in both tables, so they must stay the same length and order.
 */
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {
// By id; the draw order is kValues'.
constexpr const char* kNames[] = {"Default", "UI", "Character"};
// "Character" has id 2 but value 1, which places it between "Default" and "UI".
constexpr int kValues[] = {0, 2, 1};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
}  // namespace

// Unknown names give 0, the same as "Default"; IsValid tells them apart.
int SortingLayer::NameToID(std::string_view name) {
  for (int i = 0; i < kCount; ++i)
    if (name == kNames[i]) return i;
  return 0;
}

std::string SortingLayer::IDToName(int id) { return id >= 0 && id < kCount ? kNames[id] : ""; }

int SortingLayer::GetLayerValueFromID(int id) { return id >= 0 && id < kCount ? kValues[id] : 0; }

int SortingLayer::GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }

bool SortingLayer::IsValid(std::string_view name) {
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

}  // namespace engine
