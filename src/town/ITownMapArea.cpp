/*
 * Works out an area row's derived values on first request: two names joined from constants and
 * ids, and a rectangle parsed from text. The results are kept in private members, so the ids and
 * the text must be final before the getters are called.
 */
#include "town/ITownMapArea.h"

#include <charconv>
#include <vector>

#include "engine/base/Log.h"

const std::string& ITownMapArea::GetMapName() {
  if (mapName.empty()) mapName = bigMap + std::to_string(id);
  return mapName;
}

const std::string& ITownMapArea::GetAreaName() {
  // Map 2 with area 3 gives "TownMap_2_area_3".
  if (areaName.empty()) areaName = bigMap + std::to_string(id) + mapPart + std::to_string(areaID);
  return areaName;
}

engine::Rect ITownMapArea::GetCameraMoveRect() {
  if (!(cameraMoveRectData == engine::Rect{}) || cameraMoveRect.empty()) return cameraMoveRectData;
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= cameraMoveRect.size()) {
    size_t p = cameraMoveRect.find(flag, start);
    if (p == std::string::npos) p = cameraMoveRect.size();
    // Empty pieces are dropped, so "1;2;;3;4;" still yields four. After the last piece start
    // becomes size + 1, which ends the loop.
    if (p > start) pieces.push_back(cameraMoveRect.substr(start, p - start));
    start = p + 1;
  }
  if (pieces.size() != 4) {
    engine::Debug::LogError("ITownMapArea: the camera rectangle '" + cameraMoveRect + "' of map " + std::to_string(id) +
                            " is not four numbers");
    return cameraMoveRectData;
  }
  float v[4];
  for (int i = 0; i < 4; ++i) {
    const std::string& s = pieces[static_cast<size_t>(i)];
    auto r = std::from_chars(s.data(), s.data() + s.size(), v[i]);
    // The number must use up the whole piece: "12a" or "12 " is refused, although 12 could be read
    // from it.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
      engine::Debug::LogError("ITownMapArea: the camera rectangle '" + cameraMoveRect + "' of map " +
                              std::to_string(id) + " has a piece that is no number");
      return cameraMoveRectData;
    }
  }
  cameraMoveRectData = {v[0], v[1], v[2], v[3]};
  return cameraMoveRectData;
}
