#pragma once
// Sorting layers of renderers and canvases: a fixed table, drawn in value order: "Default" (the town's
// pictures), "Character" (the figures walking over them), "UI". Ids: Default 0, UI 1, Character 2;
// unknown names read as "Default".
#include <string>
#include <string_view>

namespace engine {

class SortingLayer {
 public:
  static int NameToID(std::string_view name);          // 0 ("Default") for unknown names
  static std::string IDToName(int id);                 // "" for unknown ids
  static int GetLayerValueFromID(int id);              // draw order of the layer
  static int GetLayerValueFromName(std::string_view name);
  static bool IsValid(std::string_view name);
};

}  // namespace engine
