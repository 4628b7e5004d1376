#pragma once
// The kind of a product (a ShopVO's `type`); every feature finds its product by kind or by shop id.
enum class ProductType : int {
  DISCARD = -1,
  LIMITEDTIME = 1,
  GOLD = 2,
  GIFTPACK = 3,
  REMOVEAD = 4,
  PIGGYBANK = 5,
  FURNITURE = 6,
  EVERYDAY = 7,
  HALLOWEEN_GIFT = 9,
  CHRISTMAS = 11,
  WHEEL_PRODUCT = 12,
  PUZZLE_PASS = 14,
  PREFERENTIAL_GIFT_GOLD = 15,
  NOVICE_EXCHANGE = 16,
  PREFERENTIAL_GIFT_GEM = 116,
  MONTH_CARD = 17,
  LIMITED_REMOVEAD = 18,
  RICHMAC_GOLDROAD = 19,
  RICHMAC_GOLDDICE = 20,
  COSPLAYCHOSE_GIFT = 23,
};
