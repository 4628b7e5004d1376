#pragma once
// The exchange event's main view. For now it holds its report, which the skin chooser sends when a task
// view closes it; the view itself comes with the event.
class NoviceExchangeViewLogic {
 public:
  static constexpr int kEnterLevelKind = 2;
  // Kind 2: "g_ExchangeSkin" with {"g_enter_level": value}; other kinds send nothing yet.
  static void EventDotMethod(int kind, int value);
};
