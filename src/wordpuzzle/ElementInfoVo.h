#pragma once
// A collectable element on one letter of a board: the word and letter index carrying it, the item id
// (4011 marks a dish, whose Count is then the dish's item id), the amount and the play type that made it.
#include <cstdint>
#include <string>

#include "wordpuzzle/GamePlayType.h"

class ElementInfoVo {
 public:
  std::string BelongWord;
  int32_t Index = 0;
  int32_t Type = 0;
  int32_t Count = 0;
  GamePlayType GPT = GamePlayType::None;
  int32_t expandParameters = 0;  // jumping dishes: 1 towards the word's start, 2 towards its end

  ElementInfoVo() = default;
  ElementInfoVo(std::string word, int32_t index, int32_t type, int32_t count)
      : BelongWord(std::move(word)), Index(index), Type(type), Count(count) {}

  // The item table's icon of Type; for a dish the icon of the dish item Count when that item exists;
  // "" when Type has no row.
  std::string getIconFile() const;
  // The item table's name of Type, or "".
  std::string GetItemName() const;
};
