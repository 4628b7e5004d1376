#include "platform/PushNoticeModel.h"

#include "core/CallTrace.h"
#include "engine/text/NumberFormat.h"

void PushNoticeModel::InitModel() { Orv::CallTrace::Record("PushNoticeModel.InitModel"); }

bool PushNoticeModel::CheckADPrivacyVisible(int32_t levelMark) {
  Orv::CallTrace::Record("PushNoticeModel.CheckADPrivacyVisible(" + engine::NumberFormat::ToString(levelMark) + ")");
  return adPrivacyVisible;
}
void PushNoticeModel::SetPopShowNum(int32_t n) { Orv::CallTrace::Record("PushNoticeModel.SetPopShowNum(" + engine::NumberFormat::ToString(n) + ")"); }
void PushNoticeModel::SetPopPassStageNum(bool reset, int32_t n) {
  Orv::CallTrace::Record(std::string("PushNoticeModel.SetPopPassStageNum(") + (reset ? "True" : "False") + "," + engine::NumberFormat::ToString(n) + ")");
}
