/*
 * Turns the award texts of one reward box into items, reading each text on its own so that a bad
 * one does not spoil the rest.
 */
#include "skins/CosplayRewardVO.h"

#include "engine/text/Strings.h"
#include "player/ItemVO.h"

std::vector<ItemVO> CosplayRewardVO::GetItemList(int box) const {
  std::vector<ItemVO> out;
  if (box != 1 && box != 2) return out;
  const std::string* texts[3] = {&award1_1, &award1_2, &award1_3};
  if (box == 2) texts[0] = &award2_1, texts[1] = &award2_2, texts[2] = &award2_3;
  for (const std::string* t : texts) {
    const std::vector<std::string> parts = engine::Strings::Split(*t, ';');
    int32_t id = 0, num = 0;
    // "12;3" becomes item 12 with count 3, while "12" is skipped, so the list may hold fewer than
    // three items.
    if (parts.size() == 2 && engine::Strings::TryParse(parts[0], id) && engine::Strings::TryParse(parts[1], num))
      out.emplace_back(id, num);
  }
  return out;
}
