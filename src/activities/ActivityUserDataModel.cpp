#include "activities/ActivityUserDataModel.h"

#include "core/CallTrace.h"

void ActivityUserDataModel::InitModel() { Orv::CallTrace::Record("ActivityUserDataModel.InitModel"); }

void ActivityUserDataModel::UpdateGroupOpenDataList() { Orv::CallTrace::Record("ActivityUserDataModel.UpdateGroupOpenDataList"); }
void ActivityUserDataModel::CheckIsNextDayUpdate() { Orv::CallTrace::Record("ActivityUserDataModel.CheckIsNextDayUpdate"); }
void ActivityUserDataModel::AddGroupIceGiftUpdateMark() { Orv::CallTrace::Record("ActivityUserDataModel.AddGroupIceGiftUpdateMark"); }
void ActivityUserDataModel::RemoveGroupIceGiftUpdateMark() { Orv::CallTrace::Record("ActivityUserDataModel.RemoveGroupIceGiftUpdateMark"); }
void ActivityUserDataModel::UpdateGroupOpenInfo(int32_t group) {
  Orv::CallTrace::Record("ActivityUserDataModel.UpdateGroupOpenInfo(" + std::to_string(group) + ")");
}
void ActivityUserDataModel::UpdateGroupPopInfo(int32_t group) {
  Orv::CallTrace::Record("ActivityUserDataModel.UpdateGroupPopInfo(" + std::to_string(group) + ")");
}
void ActivityUserDataModel::UpdateRecordData(int32_t groupIdx, int32_t openIdx, int32_t popCount, int32_t stageNum) {
  Orv::CallTrace::Record("ActivityUserDataModel.UpdateRecordData(" + std::to_string(groupIdx) + "," + std::to_string(openIdx) +
                         "," + std::to_string(popCount) + "," + std::to_string(stageNum) + ")");
}
