#include "platform/PushNoticeModel.h"

#include "core/CallTrace.h"

void PushNoticeModel::InitModel() { Orv::CallTrace::Record("PushNoticeModel.InitModel"); }
