/*
 * Ties string names to the weekend event's classes and click handlers, and hooks the emptying of
 * the main screen's static owedChests_ into the engine reset. The strings stand apart from the C++
 * identifiers, so renaming a class or method leaves its registered name as it was.
 */
#include "minigames/weekend/RegisterWeekend.h"

#include "engine/base/ResetHooks.h"
#include "minigames/weekend/WeekendGoLeveHelpViewLogic.h"
#include "minigames/weekend/WeekendGoLevelIconLogic.h"
#include "minigames/weekend/WeekendGoLevelPreViewLogic.h"
#include "minigames/weekend/WeekendGoLevelViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {
void RegisterWeekend() {
  RegisterView<WeekendGoLevelViewLogic>("WeekendGoLevelViewLogic")
      .Method("OnClickClose", &WeekendGoLevelViewLogic::OnClickClose)
      .Method("OnClickGoLevel", &WeekendGoLevelViewLogic::OnClickGoLevel)
      .Method("OnClickHelp", &WeekendGoLevelViewLogic::OnClickHelp)
      .Method("OnClickGift", &WeekendGoLevelViewLogic::OnClickGift);
  RegisterView<WeekendGoLevelPreViewLogic>("WeekendGoLevelPreViewLogic")
      .Method("OnClickClose", &WeekendGoLevelPreViewLogic::OnClickClose)
      .Method("OnClickHelp", &WeekendGoLevelPreViewLogic::OnClickHelp);
  // "Leve" is spelled the same in the class, this string and the layout path.
  RegisterView<WeekendGoLeveHelpViewLogic>("WeekendGoLeveHelpViewLogic")
      .Method("OnClickClose", &WeekendGoLeveHelpViewLogic::OnClickClose);
  // Only the tap is bound by name; the icon subscribes its UpdateTime to the timer event itself.
  RegisterView<WeekendGoLevelIconLogic>("WeekendGoLevelIconLogic")
      .Method("OnClickWeekendGoLevelIcon", &WeekendGoLevelIconLogic::OnClickWeekendGoLevelIcon);
  // The gifts owed by chests still to come live with the app run that opened them.
  engine::AddEngineResetHook("weekend.owedChests", [] { WeekendGoLevelViewLogic::owedChests_.clear(); });
}
}  // namespace Orv
