#include "activities/CommonStrategyGiftIconUIViewLogic.h"

#include "activities/CommonStrategyGiftViewLogic.h"
#include "home/MainPopManager.h"
#include "ui/ViewManager.h"

std::string CommonStrategyGiftIconUIViewLogic::IconSprite(int type) const {
  if (type == 1020) return "ui_strategy_gift_gem_icon";
  if (type == 1021) return "ui_strategy_gift_gold_icon";
  return "";
}

void CommonStrategyGiftIconUIViewLogic::OnClickUI() {
  if (IsMutipleTouch() || !dataModel) return;
  auto data = std::make_shared<CommonStrategyGiftViewData>();
  data->dataModel = dataModel;
  data->state = 2;
  // Opened by hand, the offer spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(PopIdOf(dataModel));
  Orv::ViewManager::Instance().ShowView<CommonStrategyGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
