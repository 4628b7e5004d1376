#pragma once
// A text that shrinks its font to fit its rectangle's height. It wraps by width and truncates by
// height, and takes part in the layout pass: whenever its text, font size or rectangle changed and the
// wrapped text is more than kSlack units taller than the rectangle, the font size drops by ScaleStep
// (at least 1) until the text fits or the size reaches 1. Within kSlack the size is kept.
#include <vector>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace Orv {

class MultipleLineWrapText : public engine::Text, public engine::DrivenLayout {
 public:
  static constexpr float kSlack = 15;
  int ScaleStep = 1;

  void BuildSignature(int axis, std::vector<double>& out) const override;
  void ApplyAxis(int axis) override;
  // Runs the fit now (the layout pass does it once a frame).
  void FitFontSize();

  YELVO_FIELDS(MultipleLineWrapText, engine::Text, ScaleStep)

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Orv
