#include "activities/CommonStrategyGiftIconUIViewLogic.h"

#include "activities/CommonStrategyGiftViewLogic.h"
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
  Orv::ViewManager::Instance().ShowView<CommonStrategyGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
