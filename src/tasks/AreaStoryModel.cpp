/*
 * Start-up writes one trace entry and touches nothing else.
 */
#include "tasks/AreaStoryModel.h"

#include "core/CallTrace.h"

void AreaStoryModel::InitModel() { Orv::CallTrace::Record("AreaStoryModel.InitModel"); }
