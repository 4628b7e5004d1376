#pragma once
// A word of a tile level: a filling word whose letters move into the pits of another board, or a pit
// word (IsPit) waiting for them. Key: word + "|" + stage id.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/NumberFormat.h"
#include "wordpuzzle/TileLetter.h"

class TileWord {
 public:
  std::string Word;
  int32_t StageId = 0;
  bool IsPit = false;
  std::vector<TileLetter> Letters;

  std::string Key() const { return Word + "|" + engine::NumberFormat::ToString(StageId); }
};
