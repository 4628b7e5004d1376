#include "characters/Character.h"

#include "characters/ICharacterActionItem.h"
#include "core/CallTrace.h"
#include "engine/scene/Transform.h"

namespace {
void NoteFigure(const std::string& op, int32_t id, const std::string& rest = "") {
  Orv::CallTrace::Record("Character." + op + " " + std::to_string(id) + (rest.empty() ? "" : " " + rest));
}
}  // namespace

void Character::SetPosition(engine::Vector3 point) { transform().set_position(point); }

engine::Vector3 Character::GetPosition() const { return transform().position(); }

void Character::MoveTo(const std::vector<engine::Vector3>& points, float, const engine::Action& endCall) {
  NoteFigure("MoveTo", ChaId, std::to_string(points.size()));
  if (!points.empty()) {
    const engine::Vector3 from = points.size() > 1 ? points[points.size() - 2] : GetPosition();
    const engine::Vector3 to = points.back();
    if (to.x != from.x || to.y != from.y) SetAngle(StepAngle(to.x - from.x, to.y - from.y));
    SetPosition(to);
  }
  if (endCall) endCall();
}

void Character::PlayAni(const ICharacterActionItem* item, float, float, const engine::Action& endCall, bool,
                        engine::WrapMode) {
  NoteFigure("PlayAni", ChaId, std::to_string(item ? item->id : 0));
  if (endCall) endCall();
}

void Character::PlayAniEvent(const ICharacterActionItem* item, float, engine::WrapMode, const engine::Action& endCall) {
  NoteFigure("PlayAniEvent", ChaId, std::to_string(item ? item->id : 0));
  if (endCall) endCall();
}

void Character::PlayAniGroup(const ActionList& items, float, int32_t, const engine::Action& endCall, bool) {
  std::string ids;
  for (const ICharacterActionItem* item : items) ids += (ids.empty() ? "" : ",") + std::to_string(item->id);
  NoteFigure("PlayAniGroup", ChaId, ids);
  isPlayAniGroup = true;
  if (endCall) endCall();
}

void Character::PlayWalk(float) { NoteFigure("PlayWalk", ChaId); }

void Character::PlayWait(bool) { NoteFigure("PlayWait", ChaId); }

void Character::SayBubble(const std::string& dialogId, bool isLeft, float, bool) {
  bubbleKey = dialogId;
  NoteFigure("SayBubble", ChaId, dialogId + (isLeft ? " left" : " right"));
}

void Character::SetWaitAni(int32_t actionId, bool atOnce) {
  waitAniId = actionId;
  NoteFigure("SetWaitAni", ChaId, std::to_string(actionId) + " " + (atOnce ? "1" : "0"));
}

void Character::SetWalkAni(int32_t actionId) {
  walkAniId = actionId;
  NoteFigure("SetWalkAni", ChaId, std::to_string(actionId));
}

void Character::OnTouchDown() { NoteFigure("OnTouchDown", ChaId); }

void Character::OnTouchUp() { NoteFigure("OnTouchUp", ChaId); }
