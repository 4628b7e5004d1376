#pragma once
// The order of the boards of a cube, fan or tile stage, read from its multi-level gameplay row:
// entry k of LevelList is the stage id of the board at list position k, entry k of IndexList its place
// (cube face, fan sector, tile slot). Boards are played from position n - 1 down to 0. A position off
// the lists answers 0 (no stage id is 0), so a short row never reads past its end.
#include <cstdint>
#include <memory>

#include "wordpuzzle/GamePlayCsvData.h"

namespace level {

inline int BoardCount(const std::shared_ptr<GamePlayCsvData>& row) {
  return row ? static_cast<int>(row->LevelList.size()) : 0;
}
inline int32_t StageAt(const std::shared_ptr<GamePlayCsvData>& row, int k) {
  return row && k >= 0 && k < BoardCount(row) ? row->LevelList[static_cast<size_t>(k)] : 0;
}
inline int32_t FaceAt(const std::shared_ptr<GamePlayCsvData>& row, int k) {
  return row && k >= 0 && static_cast<size_t>(k) < row->IndexList.size() ? row->IndexList[static_cast<size_t>(k)] : 0;
}
// k + 1 modulo n (0 for an empty row).
inline int NextPosition(int k, int n) { return n > 0 ? (k + 1) % n : 0; }

}  // namespace level
