#include "seasonevents/RegisterSeasonEvents.h"

#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "seasonevents/DayItemLogic.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "seasonevents/ProsperityAwardItemLogic.h"
#include "seasonevents/PuzzlePassBuyLevelViewLogic.h"
#include "seasonevents/PuzzlePassBuyPermitView3Logic.h"
#include "seasonevents/PuzzlePassHelpViewLogic.h"
#include "seasonevents/PuzzlePassIconLogic.h"
#include "seasonevents/PuzzlePassItemLogic.h"
#include "seasonevents/PuzzlePassView2Logic.h"
#include "seasonevents/PuzzlePassView3Logic.h"
#include "seasonevents/SignInViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

namespace {

template <class T>
void RegisterPassView(const char* name) {
  RegisterView<T>(name)
      .Method("OnClickClose", &PuzzlePassViewLogic::OnClickClose)
      .Method("OnClickHelpBtn", &PuzzlePassViewLogic::OnClickHelpBtn)
      .Method("OnClickBuyPermitBtn", &PuzzlePassViewLogic::OnClickBuyPermitBtn)
      .Method("OnClickBuyLevelBtn", &PuzzlePassViewLogic::OnClickBuyLevelBtn)
      .Method("OnClickEnterLevelBtn", &PuzzlePassViewLogic::OnClickEnterLevelBtn)
      .Method("OnClickCurLevelBtn", &PuzzlePassViewLogic::OnClickCurLevelBtn)
      .Method("OnScrollListener", &PuzzlePassViewLogic::OnListScrolled);
}

template <class T>
void RegisterPermitView(const char* name) {
  RegisterView<T>(name)
      .Method("OnClickClose", &PuzzlePassBuyPermitViewLogic::OnClickClose)
      .Method("OnClickBuyBtn", &PuzzlePassBuyPermitViewLogic::OnClickBuyBtn)
      .Method("OnClickPreviewBtn", &PuzzlePassBuyPermitViewLogic::OnClickPreviewBtn);
}

void RegisterPuzzlePass() {
  RegisterPassView<PuzzlePassViewLogic>("PuzzlePassViewLogic");
  RegisterPassView<PuzzlePassView2Logic>("PuzzlePassView2Logic");
  RegisterPassView<PuzzlePassView3Logic>("PuzzlePassView3Logic");
  RegisterPermitView<PuzzlePassBuyPermitViewLogic>("PuzzlePassBuyPermitViewLogic");
  RegisterPermitView<PuzzlePassBuyPermitView2Logic>("PuzzlePassBuyPermitView2Logic");
  RegisterPermitView<PuzzlePassBuyPermitView3Logic>("PuzzlePassBuyPermitView3Logic");
  RegisterView<PuzzlePassBuyLevelViewLogic>("PuzzlePassBuyLevelViewLogic")
      .Method("OnClickClose", &PuzzlePassBuyLevelViewLogic::OnClickClose)
      .Method("OnClickBuyBtn", &PuzzlePassBuyLevelViewLogic::OnClickBuyBtn);
  RegisterView<PuzzlePassHelpViewLogic>("PuzzlePassHelpViewLogic")
      .Method("OnClickClose", &PuzzlePassHelpViewLogic::OnClickClose);
  RegisterView<PuzzlePassItemLogic>("PuzzlePassItemLogic")
      .Method("OnClickCliamBtn", &PuzzlePassItemLogic::OnClickCliamBtn)
      .Method("OnClickLockTipBtn", &PuzzlePassItemLogic::OnClickLockTipBtn)
      .Method("OnCLickPreviewBtn", &PuzzlePassItemLogic::OnCLickPreviewBtn);
  engine::RegisterComponent<ProsperityAwardItemLogic>("ProsperityAwardItemLogic");
  engine::RegisterComponent<PuzzlePassIconLogic>("PuzzlePassIconLogic").Method("OnClickUI", &PuzzlePassIconLogic::OnClickUI);
}

}  // namespace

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
  RegisterPuzzlePass();
}

}  // namespace Orv
