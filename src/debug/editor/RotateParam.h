#pragma once
// The rotate type's parameters: the angle typed in the editor (degrees) and its direction toggle.
#include <cstdint>

#include "debug/editor/EditParam.h"

class RotateParam : public EditParam {
 public:
  int32_t Angle = 0;
  bool IsClick = false;

  // [TriggerValue or none, Angle, IsClick]
  engine::EventData ToEventData() const override;
  static RotateParam FromEventData(const engine::EventData& data);
};
