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
  int32_t Stage = 0;  // the board (sub-level) that holds the word
  bool IsPit = false;
  std::vector<TileLetter> Letters;

  std::string GetWordKey() const { return Word + "|" + engine::NumberFormat::ToString(Stage); }
  // The marked letter at list position `index` when it is `letter`; null otherwise.
  const TileLetter* FindLetter(const std::string& letter, int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(Letters.size())) return nullptr;
    const TileLetter& l = Letters[static_cast<size_t>(index)];
    return l.Letter == letter ? &l : nullptr;
  }
};
