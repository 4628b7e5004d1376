#include "ui/UserWidget.h"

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

}  // namespace Orv
