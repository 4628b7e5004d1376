/*
 * Turns a flag into a single playback. Update clears PlayAnim and passes the first list entry to
 * PlayEntry, which looks on the holder for a legacy animation, then a skeletal graphic, then a
 * world skeleton, and uses the first it finds.
 */
#include "ui/TesselAnimationSpinCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"

namespace Orv {
namespace {
// A template because the graphic and the world skeleton are separate component types used through
// the same calls. An index outside the animation list returns false and starts nothing.
template <class S>
bool PlaySkeletal(S& skeleton, int index) {
  const auto& animations = skeleton.skeletonData().animations;
  if (index < 0 || index >= static_cast<int>(animations.size())) return false;
  const std::string& name = animations[static_cast<size_t>(index)].name;
  // The index serves as the track number too, and false means no looping.
  skeleton.state().SetAnimation(index, name, false);
  engine::Debug::Log("===play:" + name);
  return true;
}
}  // namespace

void TesselAnimationSpinCtrl::Update() {
  if (!PlayAnim) return;
  // Cleared before playing, so one set flag gives one playback even when the list is empty.
  PlayAnim = false;
  m_curIndex = 0;
  if (m_curIndex < static_cast<int>(AnimationList.size())) PlayEntry(AnimationList[static_cast<size_t>(m_curIndex)]);
  ++m_curIndex;
}

void TesselAnimationSpinCtrl::PlayEntry(const TesselAnimationOsvikItem& entry) {
  engine::GameObject* holder = entry.Holder.Get();
  if (!holder) return;
  if (auto* animation = holder->GetComponent<engine::Animation>()) {
    engine::Debug::Log("===play:" + entry.AnimatinName);
    animation->Play(entry.AnimatinName);
    return;
  }
  int index = 0;
  // For a skeletal holder the name must parse as a number; other text plays nothing.
  if (!engine::Strings::TryParse(entry.AnimatinName, index)) return;
  if (auto* graphic = holder->GetComponent<engine::skeletal::SkeletonGraphic>()) {
    PlaySkeletal(*graphic, index);
  } else if (auto* world = holder->GetComponent<engine::skeletal::SkeletonAnimation>()) {
    PlaySkeletal(*world, index);
  }
}

}  // namespace Orv
