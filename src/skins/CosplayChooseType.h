#pragma once
// The contexts of the skin chooser; the payload of TOWNMAP_ACTIVE_HANDLE.
enum class CosplayChooseType : int {
  None = 0,
  Normal = 1,
  Ranking = 2,
  IsExchange = 3,
  Prosperity = 4,
  Furniture = 5,
  PuzzlePass = 6,
  HalloweenGift = 7,
  Halloween = 8,
  Christmas = 9,
  MoneyForSkin = 10,
  ExchangeSkin = 11,
};
