#pragma once

// The flight style of the reward fly pop-up.
enum class RewardType : int {
  SingleCoin = 0, HeapCoin = 1, SingMoney = 2, HeapMoney = 3, SingCoin2 = 4, Prosperity = 5, Energy = 6, SingleStar = 7,
};
