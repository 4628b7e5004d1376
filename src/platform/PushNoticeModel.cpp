#include "platform/PushNoticeModel.h"

#include "core/CallTrace.h"

void PushNoticeModel::InitModel() { Orv::CallTrace::Record("PushNoticeModel.InitModel"); }

bool PushNoticeModel::CheckADPrivacyVisible(int32_t levelMark) {
  Orv::CallTrace::Record("PushNoticeModel.CheckADPrivacyVisible(" + std::to_string(levelMark) + ")");
  return adPrivacyVisible;
}
void PushNoticeModel::SetPopShowNum(int32_t n) { Orv::CallTrace::Record("PushNoticeModel.SetPopShowNum(" + std::to_string(n) + ")"); }
void PushNoticeModel::SetPopPassStageNum(bool reset, int32_t n) {
  Orv::CallTrace::Record(std::string("PushNoticeModel.SetPopPassStageNum(") + (reset ? "True" : "False") + "," + std::to_string(n) + ")");
}
