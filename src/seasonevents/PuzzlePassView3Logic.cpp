/*
 * Season 3's versions of the help and permit buttons. The number 3 goes to the shared help view,
 * while the permit pop-up has its own class and opens only when PermitViewData supplies a product.
 */
#include "seasonevents/PuzzlePassView3Logic.h"

#include "seasonevents/PuzzlePassBuyPermitView3Logic.h"
#include "seasonevents/PuzzlePassHelpViewLogic.h"
#include "ui/ViewManager.h"

void PuzzlePassView3Logic::OnClickHelpBtn() {
  Orv::ViewManager::Instance().ShowView<PuzzlePassHelpViewLogic>(std::make_shared<PuzzlePassHelpViewData>(3),
                                                                 Orv::ViewManager::ViewLayer::POP, true);
}

void PuzzlePassView3Logic::OnClickBuyPermitBtn() {
  if (auto data = PermitViewData())
    Orv::ViewManager::Instance().ShowView<PuzzlePassBuyPermitView3Logic>(data, Orv::ViewManager::ViewLayer::POP, true);
}
