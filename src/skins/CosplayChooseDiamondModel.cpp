#include "skins/CosplayChooseDiamondModel.h"

#include "core/CallTrace.h"

void CosplayChooseDiamondModel::InitModel() { Orv::CallTrace::Record("CosplayChooseDiamondModel.InitModel"); }

void CosplayChooseDiamondModel::OpenNewDiamondActivity() {
  Orv::CallTrace::Record("CosplayChooseDiamondModel.OpenNewDiamondActivity");
  if (periodSeconds <= 0) return;
  status = ActivityStatus::PLAYING;
  countDownSeconds = periodSeconds;
}

int64_t CosplayChooseDiamondModel::GetCountDownTime(ActivityStatus s) const {
  if (s == ActivityStatus::DEFAULE_PARAM) s = GetStatus();
  return s == ActivityStatus::PLAYING ? countDownSeconds : 0;
}
