#include "activities/MailModel.h"

#include "core/CallTrace.h"

void MailModel::InitModel() { Orv::CallTrace::Record("MailModel.InitModel"); }
