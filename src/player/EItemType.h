#pragma once

// Item kinds: the `type` column of the item table.
enum class EItemType : int {
  None = 0,
  Currency = 1,
  SkillItem = 2,
  Cookbook = 3,
  CookFood = 4,
  CosPlay = 5,
  ExchangeItem = 6,
  ChallengeItem = 7,
  ActivityItem = 8,
};
