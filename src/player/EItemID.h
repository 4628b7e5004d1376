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

// Whether the integer is one of the named ids above (a table's text naming another id is not an item).
constexpr bool IsEItemID(int id) {
  switch (static_cast<EItemID>(id)) {
    case EItemID::None:
      return false;
    case EItemID::Coin: case EItemID::Star: case EItemID::Sun: case EItemID::Money: case EItemID::ComboStar:
    case EItemID::ThemeChip: case EItemID::ComboExtraWord: case EItemID::Exchange: case EItemID::ProsperousNums:
    case EItemID::Energy: case EItemID::Puzzle_1: case EItemID::EasterEgg: case EItemID::Puzzle_2:
    case EItemID::TakeawayPizza: case EItemID::ChallengeTicket: case EItemID::GoldDice: case EItemID::RichManDice:
    case EItemID::AD_Star: case EItemID::Combo: case EItemID::Lightning: case EItemID::Hint: case EItemID::Finger:
    case EItemID::CookBook: case EItemID::ChallengeDishes:
      return true;
  }
  return false;
}
