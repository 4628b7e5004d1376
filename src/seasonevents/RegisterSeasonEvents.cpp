/*
 * Registers the classes of the pass, exchange and sign-in screens under text names, and binds
 * their button and scroll handlers to the names that layouts use. RegisterSeasonEvents is the
 * entry point: it installs a reset hook, registers the sign-in classes, then calls one helper for
 * the exchange group and one for the pass group. Template helpers hold the bindings that sibling
 * classes share, written as pointers to base class members. The compiler checks those pointers but
 * not the strings, so a misspelled name still builds.
 */
#include "seasonevents/RegisterSeasonEvents.h"

#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "seasonevents/DayItemLogic.h"
#include "seasonevents/ExchangeDoubleIconViewLogic.h"
#include "seasonevents/ExchangeDoubleViewLogic.h"
#include "seasonevents/ExchangeFurnitureIconViewLogic.h"
#include "seasonevents/ExchangeFurnitureViewLogic.h"
#include "seasonevents/ExchangeHelpViewLogic.h"
#include "seasonevents/ExchangeIconViewLogic.h"
#include "seasonevents/ExchangeLeafGiftIconViewLogic.h"
#include "seasonevents/ExchangeLeafGiftViewLogic.h"
#include "seasonevents/ExchangeSettlementViewLogic.h"
#include "seasonevents/NoviceCosplayItem.h"
#include "seasonevents/NoviceExchangeItem.h"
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

// T must be PuzzlePassViewLogic or derive from it, because the bindings point to that class's
// members. OnClickHelpBtn and OnClickBuyPermitBtn are virtual, so a subclass override runs through
// the same pointer. The other handlers are not virtual: a subclass function of the same name would
// only hide the base one and would not be reached through these bindings.
template <class T>
void RegisterPassView(const char* name) {
  // The name OnScrollListener is bound to OnListScrolled and not to the member of that name, which
  // wants a Vector2 the binding cannot supply. OnClickBuyLevelBtn does take an argument, an int,
  // so whatever triggers it has to pass one.
  RegisterView<T>(name)
      .Method("OnClickClose", &PuzzlePassViewLogic::OnClickClose)
      .Method("OnClickHelpBtn", &PuzzlePassViewLogic::OnClickHelpBtn)
      .Method("OnClickBuyPermitBtn", &PuzzlePassViewLogic::OnClickBuyPermitBtn)
      .Method("OnClickBuyLevelBtn", &PuzzlePassViewLogic::OnClickBuyLevelBtn)
      .Method("OnClickEnterLevelBtn", &PuzzlePassViewLogic::OnClickEnterLevelBtn)
      .Method("OnClickCurLevelBtn", &PuzzlePassViewLogic::OnClickCurLevelBtn)
      .Method("OnScrollListener", &PuzzlePassViewLogic::OnListScrolled);
}

// The same scheme for the permit pop-ups: T has to share PuzzlePassBuyPermitViewLogic as its base,
// and a handler added to this chain reaches all three variants registered below.
template <class T>
void RegisterPermitView(const char* name) {
  RegisterView<T>(name)
      .Method("OnClickClose", &PuzzlePassBuyPermitViewLogic::OnClickClose)
      .Method("OnClickBuyBtn", &PuzzlePassBuyPermitViewLogic::OnClickBuyBtn)
      .Method("OnClickPreviewBtn", &PuzzlePassBuyPermitViewLogic::OnClickPreviewBtn);
}

void RegisterPuzzlePass() {
  // The template argument picks the class and the string is the name it is found by. The two are
  // kept equal by hand; a mismatch would compile and tie the name to another class.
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
  // The strings follow the members' spelling to the letter, OnClickCliamBtn and OnCLickPreviewBtn
  // included. Renaming a member does not change its string, and changing the string breaks
  // whatever still refers to the old one.
  RegisterView<PuzzlePassItemLogic>("PuzzlePassItemLogic")
      .Method("OnClickCliamBtn", &PuzzlePassItemLogic::OnClickCliamBtn)
      .Method("OnClickLockTipBtn", &PuzzlePassItemLogic::OnClickLockTipBtn)
      .Method("OnCLickPreviewBtn", &PuzzlePassItemLogic::OnCLickPreviewBtn);
  engine::RegisterComponent<ProsperityAwardItemLogic>("ProsperityAwardItemLogic");
  engine::RegisterComponent<PuzzlePassIconLogic>("PuzzlePassIconLogic").Method("OnClickUI", &PuzzlePassIconLogic::OnClickUI);
}

// Hands the registration back so that a caller can chain handlers only its own class has, as the
// furniture offer does with OnClickLookBtn. Callers with nothing to add drop the result.
template <class T>
engine::ComponentRegistration<T> RegisterExchangeOffer(const char* name) {
  engine::ComponentRegistration<T> reg = RegisterView<T>(name);
  reg.Method("OnClickBuyBtn", &ExchangeOfferViewBase::OnClickBuyBtn).Method("OnClickCloseBtn", &ExchangeOfferViewBase::OnClickCloseBtn);
  return reg;
}

// The icons need one handler, taken from ExchangeOfferIconBase, so T must derive from that class.
// Nothing is returned, so an icon with a further handler would need its own registration.
template <class T>
void RegisterExchangeOfferIcon(const char* name) {
  engine::RegisterComponent<T>(name).Method("OnClickUI", &ExchangeOfferIconBase::OnClickUI);
}

void RegisterExchange() {
  RegisterView<NoviceExchangeViewLogic>("NoviceExchangeViewLogic")
      .Method("OnClickClose", &NoviceExchangeViewLogic::OnClickClose)
      .Method("OnBubbleClick", &NoviceExchangeViewLogic::OnBubbleClick);
  engine::RegisterComponent<NoviceExchangeItem>("NoviceExchangeItem")
      .Method("OnPreview", &NoviceExchangeItem::OnPreview)
      .Method("OnExchange", &NoviceExchangeItem::OnExchange)
      .Method("OnItemClick", &NoviceExchangeItem::OnItemClick);
  RegisterView<ExchangeHelpViewLogic>("ExchangeHelpViewLogic");
  engine::RegisterComponent<ExchangeIconViewLogic>("ExchangeIconViewLogic").Method("OnClickIcon", &ExchangeIconViewLogic::OnClickIcon);
  engine::RegisterComponent<ExchangeSettlementViewLogic>("ExchangeSettlementViewLogic")
      .Method("OnClickTouchUI", &ExchangeSettlementViewLogic::OnClickTouchUI);
  RegisterExchangeOffer<ExchangeFurnitureViewLogic>("ExchangeFurnitureViewLogic").Method("OnClickLookBtn", &ExchangeFurnitureViewLogic::OnClickLookBtn);
  RegisterExchangeOffer<ExchangeDoubleViewLogic>("ExchangeDoubleViewLogic");
  RegisterExchangeOffer<ExchangeLeafGiftViewLogic>("ExchangeLeafGiftViewLogic");
  engine::RegisterComponent<NoviceCosplayItem>("NoviceCosplayItem");
  RegisterExchangeOfferIcon<ExchangeFurnitureIconViewLogic>("ExchangeFurnitureIconViewLogic");
  RegisterExchangeOfferIcon<ExchangeDoubleIconViewLogic>("ExchangeDoubleIconViewLogic");
  RegisterExchangeOfferIcon<ExchangeLeafGiftIconViewLogic>("ExchangeLeafGiftIconViewLogic");
}

}  // namespace

void RegisterSeasonEvents() {
  // These members are static and outlive every view instance, so without the hook values from
  // before an engine reset would carry over into the next run. A new static in SignInViewLogic
  // that holds run state needs a line here too.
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
  RegisterExchange();
  RegisterPuzzlePass();
}

}  // namespace Orv
