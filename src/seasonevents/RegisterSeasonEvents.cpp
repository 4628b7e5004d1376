#include "seasonevents/RegisterSeasonEvents.h"

#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "seasonevents/DayItemLogic.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "seasonevents/SignInViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterSeasonEvents() {
  engine::AddEngineResetHook("seasonevents", [] {
    SignInViewLogic::today = -1;
    SignInViewLogic::_canAutoFilpPage = false;
    SignInViewLogic::_autoFilpPage = false;
  });
  // The month-card banner's page list comes with the banner's cells, which the layout has not yet.
  RegisterView<SignInViewLogic>("SignInViewLogic", {"pageListView"})
      .Method("ClickPlainReceive", &SignInViewLogic::ClickPlainReceive)
      .Method("ClickVideoReceive", &SignInViewLogic::ClickVideoReceive);
  engine::RegisterComponent<DayItemLogic>("DayItemLogic");
  RegisterView<NoviceExchangeViewLogic>("NoviceExchangeViewLogic")
      .Method("OnClickClose", &NoviceExchangeViewLogic::OnClickClose);
}

}  // namespace Orv
