#pragma once
// Skeleton: the posed instance of a SkeletonData: its skin, scale and colour, and the pose the
// animation state last applied (per track: which animation at which time). Resetting to the setup
// pose clears that pose.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeletal/SkeletonData.h"
#include "engine/scene/MathTypes.h"

namespace engine::skeletal {

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data_; }
  const std::string& SkinName() const { return skin_; }
  // "" sets the default skin. An unknown skin logs an error and keeps the current one.
  bool SetSkin(const std::string& skin);

  void SetToSetupPose();
  void SetBonesToSetupPose() { pose_.clear(); ++setupPoses_; }
  void SetSlotsToSetupPose() { ++setupPoses_; }
  int SetupPoseCount() const { return setupPoses_; }

  float ScaleX = 1, ScaleY = 1;
  Color color = Color::white();

  struct TrackPose {
    std::string animation;  // "" for a track that holds nothing
    float time = 0;
  };
  const std::vector<TrackPose>& Pose() const { return pose_; }

 private:
  friend class AnimationState;
  std::shared_ptr<const SkeletonData> data_;
  std::string skin_;
  std::vector<TrackPose> pose_;
  int setupPoses_ = 0;
};

}  // namespace engine::skeletal
