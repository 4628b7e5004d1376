#pragma once
// A red dot on a button, lit while the feature named by its condition has something new. It polls
// nothing: it re-evaluates only when RED_POINT names its condition (and once at creation with
// AwakeJudge). The dot is created on its first show and kept; a hide before any show creates nothing.
#include <memory>

#include "boot/res/ResLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"
#include "home/RedPointConditionType.h"

class RedPoint : public engine::Component {
 public:
  RedPointConditionType condition = RedPointConditionType::Condition_None;
  bool AwakeJudge = false;
  engine::Vector3 localPos{30, 30, 30};
  engine::Handle<engine::GameObject> _RedPoint;

  // Whether the rule of a condition is lit now (unknown conditions never are).
  static bool IsLit(RedPointConditionType c);

  void Awake() override;
  void OnDestroy() override;
  void JudgeRedPoint(int tag, const engine::EventData& data);
  void Evaluate();
  void Show();
  void Hide();

  YELVO_FIELDS(RedPoint, engine::Component, condition, AwakeJudge, localPos, _RedPoint)

 private:
  std::unique_ptr<ResLoader> loader_;
};
