/*
 * Opens season 2's own pop-ups from the pass screen's buttons. The permit button gets its data
 * from the base class's PermitViewData, which returns null after showing a tip when there is no
 * product.
 */
#include "seasonevents/PuzzlePassView2Logic.h"

#include "seasonevents/PuzzlePassBuyPermitView2Logic.h"
#include "seasonevents/PuzzlePassHelpViewLogic.h"
#include "ui/ViewManager.h"

void PuzzlePassView2Logic::OnClickHelpBtn() {
  Orv::ViewManager::Instance().ShowView<PuzzlePassHelpViewLogic>(std::make_shared<PuzzlePassHelpViewData>(2),
                                                                 Orv::ViewManager::ViewLayer::POP, true);
}

void PuzzlePassView2Logic::OnClickBuyPermitBtn() {
  if (auto data = PermitViewData())
    Orv::ViewManager::Instance().ShowView<PuzzlePassBuyPermitView2Logic>(data, Orv::ViewManager::ViewLayer::POP, true);
}
