#pragma once
// The size of a slot machine result: the number of rewards it holds.
enum class SlotMachineRewardLevel : int { THERR = 1, TWO = 2, ONE = 3 };
