#pragma once
#include "core/CallTrace.h"
#include "activities/ActivityBaseDataModel.h"
#include "activities/ActivityTypeID.h"

// The model of the slot machine. For now it holds nothing of its own; it grows with its feature. It starts
// through the shared start-up of its base.
class SlotMachineModel : public ActivityBaseDataModel {
 public:
  void InitData() override { activityTypeId = ActivityTypeText(ActivityTypeID::SlotMachine); }
  // Answers for the home pop-up queue, icons and red dot (settable until the machine comes).
  bool checkOpen = false;
  bool redPoint = false;
  bool CheckOpen() const { return checkOpen; }
  bool JudgeRedPoint() const { return redPoint; }

 public:
  // The rebuild from a server save asks for it; noted in Orv::CallTrace until the feature comes.
  void InitWeightData() { Orv::CallTrace::Record("SlotMachineModel.InitWeightData"); }
};
