#include "story/VxStoryModel.h"

#include "core/CallTrace.h"

void VxStoryModel::InitModel() { Orv::CallTrace::Record("VxStoryModel.InitModel"); }
