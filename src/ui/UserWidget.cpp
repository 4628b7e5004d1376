/*
 * Moves a widget once, from two static sizes shared by all widgets; they must hold their final
 * values before AdjustWidget runs, since isAdjust blocks a second pass.
 */
#include "ui/UserWidget.h"

#include "engine/scene/Transform.h"

namespace Orv {

float UserWidget::DesginWidth = 11.36f;
float UserWidget::DesginHeight = 6.4f;
float UserWidget::AdjustDesginWidth = 11.36f;
float UserWidget::AdjustDesginHeight = 6.4f;

void UserWidget::ResetSizes() {
  DesginWidth = 11.36f;
  DesginHeight = 6.4f;
  AdjustDesginWidth = 11.36f;
  AdjustDesginHeight = 6.4f;
}

namespace {
// With adjusted 12.36 against design 11.36, a coordinate of 2 becomes 2.5 for MAX and 1.5 for MIN;
// PERCENT multiplies it by about 1.088.
float Adjust(UserWidget::UserPivot pivot, float v, float adjusted, float design) {
  switch (pivot) {
    case UserWidget::UserPivot::PERCENT: return v * (adjusted / design);
    case UserWidget::UserPivot::MAX: return v + (adjusted - design) * 0.5f;
    case UserWidget::UserPivot::MIN: return v + (adjusted - design) * -0.5f;
    case UserWidget::UserPivot::NONE:
    case UserWidget::UserPivot::MID: return v;
  }
  return v;
}
}  // namespace

void UserWidget::AdjustWidget() {
  if (isAdjust) return;
  isAdjust = true;
  engine::Vector3 p = transform().localPosition();
  p.x = Adjust(x, p.x, AdjustDesginWidth, DesginWidth);
  p.y = Adjust(y, p.y, AdjustDesginHeight, DesginHeight);
  transform().set_localPosition(p);
}

}  // namespace Orv
