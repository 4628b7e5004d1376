/*
 * Reads a patrol in two passes: the parsed tree is reshaped so that points carry their coordinates
 * directly, then copied into the record.
 */
#include "characters/CharacterActionVo.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/json/Json.h"

std::optional<CharacterActionVo> CharacterActionVo::FromAssetText(std::string_view text, std::string_view what) {
  engine::json::Value root;
  if (!engine::json::TryParse(text, root, what)) return std::nullopt;
  if (!root.is_object()) {
    engine::Debug::LogError("Character AI " + std::string(what) + " is no JSON object");
    return std::nullopt;
  }
  auto points = root.find("Points");
  if (points != root.end() && points->is_array()) {
    for (engine::json::Value& point : *points) {
      if (!point.is_object()) continue;
      auto at = point.find("Point");
      if (at == point.end() || !at->is_object()) continue;
      // For example {"PointID": 1, "Point": {"x": 2, "y": 3}} becomes {"PointID": 1, "x": 2, "y":
      // 3}; the absent z keeps its default 0.
      const engine::json::Value place = *at;  // a copy: adding members moves the point's own
      point.erase("Point");
      for (const char* axis : {"x", "y", "z"})
        if (place.contains(axis)) point[axis] = place[axis];
    }
  }
  CharacterActionVo vo;
  engine::detail::RecordAdapter<CharacterActionVo> access(vo);
  // A failed read gives none, not a half-filled record.
  if (!engine::json::FromValueOverwrite(root, access, what)) return std::nullopt;
  return vo;
}
