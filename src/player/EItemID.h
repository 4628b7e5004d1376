#pragma once

// Item ids (plain integers; the item table has one row per named id).
enum class EItemID : int {
  None = 0,
  Coin = 1001,
  Star = 1002,
  Sun = 1003,
  Money = 1004,  // diamonds
  ComboStar = 1006,
  ThemeChip = 1007,
  ComboExtraWord = 1008,
  Exchange = 1009,
  ProsperousNums = 1011,
  Energy = 1012,
  Puzzle_1 = 1013,
  EasterEgg = 1014,
  Puzzle_2 = 1015,
  TakeawayPizza = 1016,
  ChallengeTicket = 1017,
  GoldDice = 1019,
  RichManDice = 1021,
  AD_Star = 1050,
  Combo = 2000,
  Lightning = 2001,
  Hint = 2002,
  Finger = 2003,
  CookBook = 3000,
  ChallengeDishes = 4011,
};
