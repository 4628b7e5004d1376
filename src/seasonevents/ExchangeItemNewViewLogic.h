#pragma once
// The exchange event's reward item. For now it holds its report, which the skin chooser sends for a skin
// paid in the event's item; the view itself comes with the event.
#include <string>

class ExchangeItemNewViewLogic {
 public:
  // "g_exchange_reward" with g_reward_type, g_reward_id, g_reward_detail and, for an index of 0 or more,
  // g_reward_num.
  static void EventDotMethod(int rewardType, int id, int detail, int index);
};
