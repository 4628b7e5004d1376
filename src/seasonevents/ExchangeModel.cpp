#include "seasonevents/ExchangeModel.h"

#include <memory>

#include "core/CallTrace.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "ui/ViewManager.h"

void ExchangeModel::InitModel() { Orv::CallTrace::Record("ExchangeModel.InitModel"); }

void ExchangeModel::UpdateLocalMarkData(bool isNextDay) {
  Orv::CallTrace::Record(std::string("ExchangeModel.UpdateLocalMarkData(") + (isNextDay ? "True" : "False") + ")");
}
void ExchangeModel::SetOpenNum(int32_t n) { Orv::CallTrace::Record("ExchangeModel.SetOpenNum(" + std::to_string(n) + ")"); }

void ExchangeModel::UpdateCoplayChooseViewExit(bool isSingle) {
  Orv::CallTrace::Record(std::string("ExchangeModel.UpdateCoplayChooseViewExit(") + (isSingle ? "1" : "0") + ")");
  NoviceExchangeViewLogic::EventDotMethod(NoviceExchangeViewLogic::kPreviewCloseKind, isSingle ? 1 : 0);
  // While the event runs or shows, the player comes back to its view.
  if (status != 1 && status != 2) return;
  auto data = std::make_shared<NoviceExchangeViewData>();
  data->state = 3;
  Orv::ViewManager::Instance().ShowView<NoviceExchangeViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
