#pragma once
// A theme or skin cell of the decoration shop. For now it holds the shop's report, which the shop's
// chooser context sends for its purchase; the cells come with the shop's view.
#include <string>
#include <utility>
#include <vector>

class MoneyForSkinItemLogic {
 public:
  // "g_newExchange" of a report kind: 1 theme open, 2 theme close (value1 the theme), 3 and 4 preview open
  // and close (value1 the theme, value2 the text), 5 buy tapped (value2 the skin text), 6 the buy result
  // (the parameters given in data); another kind sends nothing.
  static void EventDotMoneyForSkinItem(int kind, int value1, const std::string& value2,
                                       const std::vector<std::pair<std::string, int>>& data = {});
};
