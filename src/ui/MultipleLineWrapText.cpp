/*
 * Shrinks the font until the wrapped text fits its height. While enabled, the text is registered
 * with the layout pass, where BuildSignature lists the values the fit depends on and ApplyAxis
 * runs it. Nothing here raises the size again.
 */
#include "ui/MultipleLineWrapText.h"

#include <algorithm>
#include <functional>

#include "engine/scene/RectTransform.h"

namespace Orv {

void MultipleLineWrapText::Awake() {
  horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  verticalOverflow = engine::VerticalWrapMode::Truncate;
}

void MultipleLineWrapText::OnEnable() { engine::LayoutRebuilder::Register(*this); }

void MultipleLineWrapText::OnDisable() { engine::LayoutRebuilder::Unregister(*this); }

void MultipleLineWrapText::BuildSignature(int axis, std::vector<double>& out) const {
  // The fit concerns height only, so the other axis contributes nothing.
  if (axis != 1) return;
  out.push_back(static_cast<double>(std::hash<std::string>{}(text)));
  out.push_back(fontSize);
  if (engine::RectTransform* rt = rectTransform()) {
    engine::Rect r = rt->rect();
    out.push_back(r.width);
    out.push_back(r.height);
  }
}

void MultipleLineWrapText::ApplyAxis(int axis) {
  if (axis == 1) FitFontSize();
}

void MultipleLineWrapText::FitFontSize() {
  engine::RectTransform* rt = rectTransform();
  if (!rt) return;
  const float height = rt->rect().height;
  // For a rectangle 100 high, text of 112 is kept, but text of 118 shrinks until it is at most
  // 100, not 115.
  if (!(preferredHeight() > height + kSlack)) return;
  // A ScaleStep of 0 or less would keep the loop below from ending.
  const int step = std::max(1, ScaleStep);
  while (fontSize > 1 && preferredHeight() > height) fontSize = std::max(1, fontSize - step);
}

}  // namespace Orv
