#include "wordpuzzle/PlaneLogicData.h"

void PlaneLogicData::ChangeItemNum(int itemID, int nOriginalChgNum, EItemChgReason) {
  auto& tab = nOriginalChgNum >= 1 ? m_itemGetTab : m_itemUsedTab;
  tab[itemID] += nOriginalChgNum;
}
