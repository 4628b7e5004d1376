#pragma once
// What the skeletal components share: the definition they show, its skeleton and animation state,
// and the per-frame update. SkeletonAnimation (world) and SkeletonGraphic (UI) are this on top of
// a plain component or a UI graphic.
//
// Layout fields: `skeletonDataAsset` (a registered name or a "skeleton" asset path), `initialSkinName`,
// `startingAnimation` and `startingLoop` (set on track 0 when initialised), `timeScale`,
// `unscaledTime`, `freeze` (no updates). The component initialises when it wakes (or on first use);
// Initialize(true) rebuilds skeleton and state. A missing definition logs an error and leaves an
// empty skeleton whose every animation is unknown (so calls complete at once instead of hanging).
#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/skeletal/AnimationState.h"
#include "engine/anim/skeletal/Skeleton.h"
#include "engine/anim/skeletal/SkeletonData.h"
#include "engine/scene/Component.h"

namespace engine::skeletal {

// The frame pass reaches both component kinds through this.
class SkeletonComponent {
 public:
  virtual ~SkeletonComponent() = default;
  virtual void TickSkeleton(float unscaledDt, float scaledDt) = 0;
};

template <class Base>
class SkeletonBehaviour : public Base, public SkeletonComponent {
 public:
  std::string skeletonDataAsset;
  std::string initialSkinName;
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;
  bool unscaledTime = false;
  bool freeze = false;

  bool valid() const { return found_; }
  void Initialize(bool overwrite = false) {
    if (initialized_ && !overwrite) return;
    initialized_ = true;
    std::shared_ptr<SkeletonData> data;
    if (!skeletonDataAsset.empty()) data = SkeletonData::Find(skeletonDataAsset);
    found_ = data != nullptr;
    if (!data) {
      data = std::make_shared<SkeletonData>();
      data->name = skeletonDataAsset;
    }
    data_ = data;
    skeleton_ = std::make_shared<Skeleton>(data_);
    state_ = std::make_shared<AnimationState>(data_);
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
  }
  AnimationState& state() {
    Initialize(false);
    return *state_;
  }
  Skeleton& skeleton() {
    Initialize(false);
    return *skeleton_;
  }
  const SkeletonData& skeletonData() {
    Initialize(false);
    return *data_;
  }
  // The skeleton as last posed, without initialising (drawing reads it); null before initialisation.
  const Skeleton* posedSkeleton() const { return skeleton_.get(); }
  // Advances the state by `dt` seconds (times timeScale) and poses the skeleton.
  void UpdateSkeleton(float dt) {
    Initialize(false);
    // A listener may destroy this component on the spot: keep the state alive through its update
    // and touch nothing of ours afterwards unless we still exist.
    Handle<Object> self(this);
    std::shared_ptr<AnimationState> state = state_;
    std::shared_ptr<Skeleton> skeleton = skeleton_;
    state->Update(dt * timeScale);
    if (self.Get()) state->Apply(*skeleton);
  }
  void ClearState() {
    Initialize(false);
    state_->ClearTracks();
    skeleton_->SetToSetupPose();
  }

  void TickSkeleton(float unscaledDt, float scaledDt) override {
    if (freeze) return;
    UpdateSkeleton(unscaledTime ? unscaledDt : scaledDt);
  }

  YELVO_FIELDS(SkeletonBehaviour, Base, skeletonDataAsset, initialSkinName, startingAnimation, startingLoop,
               timeScale, unscaledTime, freeze)

 protected:
  // A mixin over another component kind: its own hooks run too.
  void Awake() override {
    Base::Awake();
    Initialize(false);
  }
  void OnEnable() override {
    Base::OnEnable();
    AnimationSystem::Add(*this);
  }
  void OnDisable() override {
    Base::OnDisable();
    AnimationSystem::Remove(*this);
  }
  void OnDestroy() override {
    Base::OnDestroy();
    AnimationSystem::Remove(*this);
  }

 private:
  bool initialized_ = false;
  bool found_ = false;
  std::shared_ptr<const SkeletonData> data_;
  std::shared_ptr<Skeleton> skeleton_;
  std::shared_ptr<AnimationState> state_;
};

}  // namespace engine::skeletal
