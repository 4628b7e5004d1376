#include "seasonevents/SignInModel.h"

#include "core/CallTrace.h"

void SignInModel::InitModel() { Orv::CallTrace::Record("SignInModel.InitModel"); }
