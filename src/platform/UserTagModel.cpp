#include "platform/UserTagModel.h"

#include "core/CallTrace.h"

void UserTagModel::InitModel() { Orv::CallTrace::Record("UserTagModel.InitModel"); }

void UserTagModel::setOneLinkUserTag() { Orv::CallTrace::Record("UserTagModel.setOneLinkUserTag"); }

std::string UserTagModel::GetUserTag() const {
  if (!userTagVO) return "natural";
  if (userTagVO->switchTag.empty() || userTagVO->switchTag == "natural") return userTagVO->sourceTag;
  return userTagVO->switchTag;
}
