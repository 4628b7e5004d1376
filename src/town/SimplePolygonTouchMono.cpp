/*
 * Turns a press and its release into one scene click and can scale a target while it is held.
 * isSelected carries the press to the release, and a move or cancel in between clears it. initData
 * has to run before the first press, as it finds the target and records the size to return to.
 */
#include "town/SimplePolygonTouchMono.h"

#include "core/EventManager.h"
#include "core/UserEventType.h"

void SimplePolygonTouchMono::initData() {
  if (isChangeScalByScreen) PolygonTouchMono::initData();
  if (!isScalPressDown) return;
  if (scalTargetData.target.Get()) scalTarget = scalTargetData.target;
  if (!scalTarget.Get() && !scalTargetData.targetName.empty()) scalTarget = DeepFind(&gameObject(), scalTargetData.targetName);
  // A factor of 0 counts as unset; left as it is, it would shrink the target to nothing.
  if (scalTargetData.scalProp == 0) scalTargetData.scalProp = 1;
  if (engine::GameObject* t = scalTarget.Get()) originalScal = t->transform().localScale();
}

engine::GameObject* SimplePolygonTouchMono::DeepFind(engine::GameObject* from, const std::string& name) {
  if (!from) return nullptr;
  if (from->name() == name) return from;
  for (const auto& c : from->children())
    if (engine::GameObject* hit = DeepFind(c.get(), name)) return hit;
  return nullptr;
}

void SimplePolygonTouchMono::OnTouchDown() {
  isSelected = true;
  // An original scale of 2 with scalProp 0.9 shows 1.8 while pressed.
  if (engine::GameObject* t = isScalPressDown ? scalTarget.Get() : nullptr)
    t->transform().set_localScale(originalScal * scalTargetData.scalProp);
}

void SimplePolygonTouchMono::OnTouchUp() {
  if (isSelected) {
    isSelected = false;
    Orv::EventManager::Instance().DispatchEvent(UserEventType::SCENE_CLICK_EVENT,
                                                engine::EventData(static_cast<const engine::Object*>(this)));
  }
  // Outside the isSelected check, so a press that turned into a drag also gets its size back.
  if (engine::GameObject* t = isScalPressDown ? scalTarget.Get() : nullptr) t->transform().set_localScale(originalScal);
}

void SimplePolygonTouchMono::LateUpdate() {
  if (areaID == 0) {
    Component::LateUpdate();  // not a lock sign: nothing to keep clear, and no more calls per frame
    return;
  }
  TownMarkPlacement::Rules rules;
  rules.order = TownMarkPlacement::Order::LockSign;
  rules.id = areaID;
  rules.marginPixels = kButtonMargin;
  rules.playCaptionPixels = kPlayCaptionMargin;
  rules.clearOfStaffSpots = true;
  placement_.Place(gameObject(), rules);
}
