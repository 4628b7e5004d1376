/*
 * Holds a skeleton's chosen skin and last pose; SetSkin accepts only names the data lists, apart
 * from "" for its default.
 */
#include "engine/anim/skeletal/Skeleton.h"

#include "engine/base/Log.h"

namespace engine::skeletal {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) data_ = std::make_shared<SkeletonData>();
  skin_ = data_->defaultSkin;
}

bool Skeleton::SetSkin(const std::string& skin) {
  if (skin.empty()) {
    skin_ = data_->defaultSkin;
    return true;
  }
  if (!data_->HasSkin(skin)) {
    Debug::LogError("Skin not found: " + skin + " (skeleton '" + data_->name + "')");
    return false;
  }
  skin_ = skin;
  return true;
}

// The pose then stays empty until AnimationState::Apply next fills it.
void Skeleton::SetToSetupPose() {
  pose_.clear();
  ++setupPoses_;
}

}  // namespace engine::skeletal
