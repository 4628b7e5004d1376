#pragma once
// The kinds of gameplay rows: the special rule a row adds to a board (column gameplay_type).
enum class GamePlayType : int {
  None = 0,
  GPT_ELEMENT_LETTER = 1,
  GPT_ELEMENT_WORD = 2,
  GPT_COMBO_NORMAL = 3,
  GPT_COMBO_WORD = 4,
  GPT_COMBO_LETTER = 5,
  GPT_MOVE = 6,
  GPT_MULTI_LEVEL_CUBE = 7,
  GPT_MULTI_LEVEL_Tile = 8,
  GPT_MULTI_LEVEL_Fan = 9,
  GPT_ROTATE = 10,
  GPT_CHALLENGE_COLLECTION = 11,
  GPT_CHALLENGE_COOKBOOK = 12,
  GPT_CHALLENGE_JUMP_COOKBOOK = 13,
};
