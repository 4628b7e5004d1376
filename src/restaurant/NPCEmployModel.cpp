#include "restaurant/NPCEmployModel.h"

#include "core/CallTrace.h"

void NPCEmployModel::InitModel() { Orv::CallTrace::Record("NPCEmployModel.InitModel"); }

void NPCEmployModel::JudgeUnlockNpcSlot_Task(bool showView) {
  Orv::CallTrace::Record(std::string("NPCEmployModel.JudgeUnlockNpcSlot_Task(") + (showView ? "True" : "False") + ")");
}
