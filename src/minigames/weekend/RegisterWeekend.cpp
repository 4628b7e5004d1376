#include "minigames/weekend/RegisterWeekend.h"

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
  RegisterView<WeekendGoLeveHelpViewLogic>("WeekendGoLeveHelpViewLogic")
      .Method("OnClickClose", &WeekendGoLeveHelpViewLogic::OnClickClose);
  RegisterView<WeekendGoLevelIconLogic>("WeekendGoLevelIconLogic")
      .Method("OnClickWeekendGoLevelIcon", &WeekendGoLevelIconLogic::OnClickWeekendGoLevelIcon);
}
}  // namespace Orv
