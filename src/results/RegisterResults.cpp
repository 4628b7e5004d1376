/*
 * Registers the results views and components under string names, some of them with methods bound
 * by name, and adds one reset hook that puts shared static state back to its start.
 */
#include "results/RegisterResults.h"

#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/ABTestManager.h"
#include "results/ExtraWordAwardViewLogic.h"
#include "results/ExtraWordItemLogic.h"
#include "results/ExtraWordsViewLogic.h"
#include "results/SettlementElementLogic.h"
#include "results/SettlementViewLogic.h"
#include "results/SuccessOpenBoxViewLogic.h"
#include "results/SuccessViewLogic.h"
#include "results/UILevelMainLogic.h"
#include "results/WordDictionaryItem.h"
#include "results/WordDictionaryViewLogic.h"
#include "results/WordSearchViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterResults() {
  RegisterView<UILevelMainLogic>("UILevelMainLogic").Method("OnClickSet", &UILevelMainLogic::OnClickSet);
  // BoxOnDown and BoxThemeOnUp show and hide one bubble, so they are bound as a pair.
  RegisterView<SettlementViewLogic>("SettlementViewLogic")
      .Method("ShowAdButton", &SettlementViewLogic::ShowAdButton)
      .Method("ShowNextBigButton", &SettlementViewLogic::ShowNextBigButton)
      .Method("BoxOnDown", &SettlementViewLogic::BoxOnDown)
      .Method("BoxThemeOnUp", &SettlementViewLogic::BoxThemeOnUp);
  // A plain component, not a view: it gets its item and its owner through UpdateView.
  engine::RegisterComponent<SettlementElementLogic>("SettlementElementLogic");
  engine::RegisterComponent<SuccessOpenBoxViewLogic>("SuccessOpenBoxViewLogic");
  RegisterView<SuccessViewLogic>("SuccessViewLogic").Method("OnClickBoxIcon", &SuccessViewLogic::OnClickBoxIcon);
  RegisterView<ExtraWordAwardViewLogic>("ExtraWordAwardViewLogic");
  // OnMouseDown is not bound here, because the view's own Update calls it.
  RegisterView<ExtraWordsViewLogic>("ExtraWordsViewLogic")
      .Method("OnClickClose", &ExtraWordsViewLogic::OnClickClose)
      .Method("OnGiftDown", &ExtraWordsViewLogic::OnGiftDown)
      .Method("OnGiftUp", &ExtraWordsViewLogic::OnGiftUp)
      .Method("OnHideBubble", &ExtraWordsViewLogic::OnHideBubble);
  engine::RegisterComponent<ExtraWordItemLogic>("ExtraWordItemLogic");
  engine::RegisterComponent<WordDictionaryItem>("WordDictionaryItem");
  engine::RegisterComponent<WordSearchViewLogic>("WordSearchViewLogic");
  RegisterView<WordDictionaryViewLogic>("WordDictionaryViewLogic");
  // Class-wide state of the results screens; back to its start with every engine reset.
  engine::AddEngineResetHook("results", [] {
    // Statics outlive the views that set them; without this a flag left true would carry over into
    // the next start.
    SuccessViewLogic::isSuccessView = false;
    WordDictionaryViewLogic::closeStarEffect.clear();
    // These two belong to ABTestManager but are reset together with the results screens.
    ABTestManager::nextState = false;
    ABTestManager::incentivesADTag = 0;
  });
}

}  // namespace Orv
