#pragma once
#include <cstdint>
#include <vector>
#include "core/BaseModel.h"

// The model of the player's saved state of the server-listed activities. For now it holds nothing yet and
// notes its start-up in Orv::CallTrace ("ActivityUserDataModel.InitModel"); it grows with its feature.
class ActivityUserDataModel : public Orv::BaseModel {
 public:
  void InitModel() override;
 public:
  // The gift-strategy groups as the home pop-up queue drives them. Until the groups come, each call is
  // noted in Orv::CallTrace and the answers are the fields below (tests set them).
  std::vector<int> groupMainPopIds1, groupMainPopIds2;  // the offers of group 1 and group 2 (MainPopId values)
  int32_t nextPopStageNum = 0;
  void UpdateGroupOpenDataList();
  void CheckIsNextDayUpdate();
  void AddGroupIceGiftUpdateMark();
  void RemoveGroupIceGiftUpdateMark();
  void UpdateGroupOpenInfo(int32_t group);
  void UpdateGroupPopInfo(int32_t group);
  const std::vector<int>& GetGroupDataMainPopIdList(int32_t group) const { return group == 1 ? groupMainPopIds1 : groupMainPopIds2; }
  int32_t GetNextPopStageNum(int32_t group) const { return (void)group, nextPopStageNum; }
  void UpdateRecordData(int32_t groupIdx, int32_t openIdx, int32_t popCount, int32_t stageNum);
};
