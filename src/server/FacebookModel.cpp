#include "server/FacebookModel.h"

#include <string>

#include "core/CallTrace.h"

void FacebookModel::InitModel() { Orv::CallTrace::Record("FacebookModel.InitModel"); }

void FacebookModel::FacebookEventBind(int isClick, FacebookBindViewFrom bindFrom) {
  Orv::CallTrace::Record("FacebookModel.FacebookEventBind(" + std::to_string(isClick) + "," +
                         std::to_string(static_cast<int>(bindFrom)) + ")");
}

void FacebookModel::AutoPopFacebookLoginView() { Orv::CallTrace::Record("FacebookModel.AutoPopFacebookLoginView"); }
