#pragma once
// A plain tap target of the town: the lock sign of a locked area (or an event building, an animal). A tap
// (press, then release) raises SCENE_CLICK_EVENT with the target; MonoType tells listeners what it is.
// areaID is the area's MapPartName; saveTKV is the object holding the sign's label (its first active 3D
// text shows the lock text). With isScalPressDown a target (by reference, else by name under the
// object) is scaled by scalProp while pressed.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "town/PolygonTouchMono.h"
#include "town/TownMarkPlacement.h"

enum class SimplePolygonTouchMonoType : int { None = 0, DiningCar = 1, Christmas = 2, Bird = 3, Dolphin = 4 };

struct ScalTargetData {
  engine::Handle<engine::GameObject> target;
  std::string targetName;
  float scalProp = 1;
  YELVO_RECORD(ScalTargetData, target, targetName, scalProp)
};

class SimplePolygonTouchMono : public PolygonTouchMono {
 public:
  SimplePolygonTouchMonoType MonoType = SimplePolygonTouchMonoType::None;
  int32_t areaID = 0;
  engine::Handle<engine::GameObject> saveTKV;
  bool isChangeScalByScreen = true;
  bool isScalPressDown = false;
  ScalTargetData scalTargetData;
  engine::Handle<engine::GameObject> scalTarget;
  engine::Vector3 originalScal{1, 1, 1};

  void initData() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchCancel() override { isSelected = false; }
  // A press that moves on is dragging the town: its release is no tap.
  void OnTouchMove() override { isSelected = false; }
  // The object itself or the first descendant (depth first, in child order) with that exact name.
  static engine::GameObject* DeepFind(engine::GameObject* from, const std::string& name);
  // A locked area's sign (areaID set) in the town camera's view keeps out of the home screen's buttons,
  // which are drawn over the town: with its label, moved clear of each it meets (kButtonMargin design
  // pixels: closer, its "Locked" over the Play button reads as the button's caption), back at its place
  // once that is clear; and off the staff spots' bubbles the staff view shows over it
  // (TownMarkPlacement::kStaffSpotMarginPixels), and off the signs of lower area ids. Other targets stand
  // where they are put.
  static constexpr float kButtonMargin = 20;
  // Design pixels it keeps above the Play button: centred a little over the button, its padlock and
  // "Locked" read as the button's own lock and caption (the level locked).
  static constexpr float kPlayCaptionMargin = 56;
  void LateUpdate() override;

  YELVO_FIELDS(SimplePolygonTouchMono, PolygonTouchMono, MonoType, areaID, saveTKV, isChangeScalByScreen, isScalPressDown,
               scalTargetData)

 private:
  TownMarkPlacement placement_;
};
