/*
 * Connects the animation code to the engine: it makes the component types known by name, adds the
 * loaders for clip and skeleton assets, and hooks in the frame pass and the reset. All of it
 * happens in one call to RegisterAnimation.
 */
#include "engine/anim/RegisterAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/anim/skeletal/SkeletonData.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
// "ui/PopIn" gives "PopIn"; a path without a slash comes back whole.
std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void RegisterAnimation() {
  RegisterComponent<Animation>("Animation");
  RegisterAnimator();
  RegisterComponent<ParticleSystem>("ParticleSystem");
  RegisterComponent<skeletal::SkeletonAnimation>("SkeletonAnimation");
  RegisterComponent<skeletal::SkeletonGraphic>("SkeletonGraphic");
  Assets::RegisterLoader<AnimationClip>("clip", {".json"}, [](const AssetSource& src) {
    // The last part of the path is the fallback name, the full path the origin shown in errors.
    return AnimationClip::FromJson(src.bytes, BaseName(src.path), src.path);
  });
  Assets::RegisterLoader<skeletal::SkeletonData>("skeleton", {".json"}, [](const AssetSource& src) {
    return skeletal::SkeletonData::FromJson(src.bytes, BaseName(src.path), src.path);
  });
  Application::Get().AddHook(FrameSlot::Animation, "animation", [](float unscaledDt) {
    // The hook receives only the unscaled step, so the scaled one is read from Time on each frame.
    AnimationSystem::Update(unscaledDt, Time::deltaTime());
  });
  AddEngineResetHook("animation", [] {
    // These are statics that would otherwise outlive a reset: the component lists and what was
    // registered by name.
    AnimationSystem::Reset();
    AnimationClip::ClearRegistered();
    skeletal::SkeletonData::ClearRegistered();
  });
}

}  // namespace engine
