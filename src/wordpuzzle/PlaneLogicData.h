#pragma once
// The logic state of one board of the running level. For now the item tallies that the inventory
// feeds while the board is current; the board's words, combos and win test come with the word puzzle.
#include "engine/text/OrderedDict.h"
#include "player/EItemChgReason.h"

class PlaneLogicData {
 public:
  // A change of 1 or more goes to the gains, any other (0 or negative) to the uses; the reason is not
  // used.
  void ChangeItemNum(int itemID, int nOriginalChgNum, EItemChgReason vReason);

  engine::OrderedDict<int, int> m_itemGetTab;   // item id -> gains while this board is current
  engine::OrderedDict<int, int> m_itemUsedTab;  // item id -> uses (changes below 1)
};
