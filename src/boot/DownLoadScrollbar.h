#pragma once
// The progress bar of the loading screens: a scroll bar whose handle size shows the fraction, with a
// label. The bar may be cut into sections (then the label counts sections, "2/3", and the handle shows
// the progress inside the current one); with one section the label is the whole percentage.
#include "engine/scene/Object.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

class DownLoadScrollbar : public engine::Scrollbar {
 public:
  engine::Handle<engine::Text> PlanText;
  int section = 1;

  // Sets the handle and the label for a fraction of the whole bar (0 to 1).
  void SetSize(float fraction);

  YELVO_FIELDS(DownLoadScrollbar, engine::Scrollbar, PlanText, section)
};
