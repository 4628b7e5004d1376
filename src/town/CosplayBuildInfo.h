#pragma once
// The build timer over a slot whose timed build runs or has finished (the template "CosplayBuildInfo"):
// about once a second it tells its build button the slot's state, draws the remaining time with the
// button's digits and, at 0, completes the build. It also holds the clips its button plays (by index:
// 0 the count-down comes in, 1 the finished sign comes in, 2 its follow-up, 3 the sign tapped).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

class ITownSlotItem;
class SlotBuildBtnTouch;
class TownModel;
class TownSlotVO;
namespace Orv {
class SpriteNumberLogic;
}

class CosplayBuildInfo : public engine::Component {
 public:
  engine::Handle<engine::GameObject> TouchNode;
  float BUILD_UPDATA_FRAME = 1.0f;
  float m_time_interval = 0;
  int32_t slotId = 0;
  engine::Handle<Orv::SpriteNumberLogic> m_numLogic;
  engine::Handle<SlotBuildBtnTouch> m_slotBuildBtnTouch;
  std::vector<std::string> AnimationClips;
  engine::Handle<engine::Animation> Animation;

  void SetDataByTransform(int32_t slotId);
  void UpdateView();
  void UpdateData();
  // Plays clip `index` once; the end call comes after the clip (unscaled time), or at once without it.
  void PlayAnim(int index, std::function<void()> end = {});
  // The digits' text and scale for a remaining time: minutes and seconds below an hour, at scale 1;
  // hours, minutes and seconds from 3600 s up, at 0.7.
  static std::string TimeText(int64_t remaining);
  static float TimeScale(int64_t remaining) { return remaining >= 3600 ? 0.7f : 1.0f; }

  YELVO_FIELDS(CosplayBuildInfo, engine::Component, TouchNode, BUILD_UPDATA_FRAME, AnimationClips, Animation)

 protected:
  void Update() override;

 private:
  TownSlotVO* Record() const;
};
