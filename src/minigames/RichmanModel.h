#pragma once
#include <cstdint>
#include <algorithm>
#include <optional>
#include <string>

#include "activities/ActivityBaseDataModel.h"
#include "activities/ActivityTypeID.h"
#include "player/ItemVO.h"

// The model of the dice board. For now it holds nothing of its own; it grows with its feature. It starts
// through the shared start-up of its base.
class RichmanModel : public ActivityBaseDataModel {
 public:
  // The board builds its period itself from its records.
  void InitData() override {
    activityTypeId = ActivityTypeText(ActivityTypeID::Richman);
    isUpdateDataSelf = true;
  }
  // Won levels between the board's automatic pop-ups (settable until the event comes; 0 never pops).
  int32_t passStageLimit = 0;
  int32_t GetPassStageLimit() const override { return passStageLimit; }
  // The item a won level adds to the results (none until the event exists).
  std::optional<ItemVO> GetSettlementNeedAddItemData(int) const { return std::nullopt; }
  // Answer for the home pop-up queue and icons (settable until the event comes).
  bool checkOpen = false;
  bool CheckOpen() const { return checkOpen; }
  // The results screen's automatic pop-up; false (nothing due, nothing counted) until the event comes.
  bool CheckSettlementAutoPop() { return false; }
  // The ordinary dice the board owns; saved on change, never below 0.
  int32_t ownGeneralItemCount = 0;
  int32_t GetOwnGeneralItemCount() const { return ownGeneralItemCount; }
  void AddOwnGeneralItemCount(int32_t delta) {
    ownGeneralItemCount = std::max(0, ownGeneralItemCount + delta);
    SaveItem("RichmanOwnGeneralItemCount", std::to_string(ownGeneralItemCount));
  }
};
