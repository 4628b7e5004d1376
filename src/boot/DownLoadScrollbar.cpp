#include "boot/DownLoadScrollbar.h"

#include "engine/text/NumberFormat.h"

void DownLoadScrollbar::SetSize(float fraction) {
  // A section count below one would make the step endless; such a layout counts as one section.
  const int sections = section > 0 ? section : 1;
  const float step = 1.0f / static_cast<float>(sections);
  int n = 1;
  while (step < fraction) {
    ++n;
    fraction -= step;
  }
  set_size(fraction / step);
  engine::Text* label = PlanText.Get();
  if (!label) return;
  if (sections == 1)
    label->set_text(engine::NumberFormat::Compose("{0:N0}%", {fraction / step * 100.0f}));
  else
    label->set_text(engine::NumberFormat::Compose("{0}/{1}", {n, sections}));
}
