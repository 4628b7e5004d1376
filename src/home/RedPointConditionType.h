#pragma once
// Which rule a home red dot follows. Features that change the state behind a rule raise RED_POINT with
// the rule's value.
enum class RedPointConditionType {
  Condition_None = 0,
  Condition_HasNewNpcSlot = 1,
  Condition_CosplayBtn = 2,
  Condition_TopMenuBtn = 3,
  Condition_PuzzlePassBtn = 4,
  Condition_ChangeClothBtn = 5,
  Condition_SlotMachineBtn = 6,
};
