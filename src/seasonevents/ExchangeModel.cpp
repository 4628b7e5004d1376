#include "seasonevents/ExchangeModel.h"

#include "core/CallTrace.h"

void ExchangeModel::InitModel() { Orv::CallTrace::Record("ExchangeModel.InitModel"); }

void ExchangeModel::UpdateLocalMarkData(bool isNextDay) {
  Orv::CallTrace::Record(std::string("ExchangeModel.UpdateLocalMarkData(") + (isNextDay ? "True" : "False") + ")");
}
void ExchangeModel::SetOpenNum(int32_t n) { Orv::CallTrace::Record("ExchangeModel.SetOpenNum(" + std::to_string(n) + ")"); }

void ExchangeModel::UpdateCoplayChooseViewExit(bool isSingle) {
  Orv::CallTrace::Record(std::string("ExchangeModel.UpdateCoplayChooseViewExit(") + (isSingle ? "1" : "0") + ")");
}
