#pragma once
// The build button in a slot's build timer: a count-down plate while the build runs (a tap opens the
// quick-build pop-up, once until its close button) and a finished sign once the time is over (a tap runs
// the slot's build step again, plays the tapped clip and removes the timer, leaving the slot skinned).
// Every live button also completes on DestoryQuickBuildComplete (77). It keeps its on-screen size while
// the town camera zooms.
#include <cstdint>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/EventData.h"
#include "engine/scene/Fields.h"
#include "town/PolygonTouchMono.h"
#include "town/TownMarkPlacement.h"
#include "town/TownSlotVO.h"

class CosplayBuildInfo;
class ITownSlotItem;

enum class SlotBuildType : int { TIME = 0, FINISH = 1 };

class SlotBuildBtnTouch : public PolygonTouchMono {
 public:
  engine::Handle<engine::SpriteRenderer> BuildingInfo;
  engine::Handle<engine::SpriteRenderer> FinishInfo;
  engine::Handle<engine::GameObject> SpriteNumber;
  engine::Handle<engine::GameObject> slot_transform;
  ITownSlotItem* slot_item = nullptr;
  SlotBuildType m_buildType = SlotBuildType::TIME;
  engine::Handle<CosplayBuildInfo> cosplayBuildInfo;
  bool isPlayBuilding = true;
  bool isPlayBuilded = true;
  bool isShowQuickBuildView = true;
  bool isIgnoreClick = false;
  engine::Vector3 selfBasicScal{1, 1, 1};
  float orthographicSize = 0;
  bool isInit = true;
  std::vector<engine::Handle<engine::PolygonCollider2D>> faceColliders;  // the shown face's, for picking

  void initData() override;
  void setBuildType(SlotBuildStatus status);
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchCancel() override { isSelected = false; }
  void OnTouchMove() override {}
  void DestoryQuickBuildComplete(int tag, const engine::EventData& data);
  void IgnoreClick(int tag, const engine::EventData& data);
  void ScreenScalEvent(int tag, const engine::EventData& data) override;
  // The tap after the pop: the finished sign's build step, or the quick-build pop-up.
  void _onClickLogic();
  int32_t SlotId() const;
  // While its slot's point is in the town camera's view, the clock (or the finished sign) is kept whole on
  // the screen and out of the home screen's buttons drawn over the town, as the slots' skin buttons are:
  // just clear of each it meets, back over the slot once it fits there; and off every other town mark but
  // the build buttons of higher slot ids (TownMarkPlacement's order).
  void LateUpdate() override;

  YELVO_FIELDS(SlotBuildBtnTouch, PolygonTouchMono, BuildingInfo, FinishInfo, SpriteNumber, cosplayBuildInfo)

 protected:
  void Start() override { initData(); }
  void OnDestroy() override;

 private:
  TownSlotVO* SlotVO() const;
  void UseCollidersOf(engine::SpriteRenderer* face);
  void _playPopAnimation();
  // The screen-constant scale's start: the base scale and camera size, one step now.
  void InitCameraBasicData();
  bool listening_ = false;
  TownMarkPlacement placement_;  // its place over the slot, and where it is drawn
};
