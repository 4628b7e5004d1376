/*
 * Shares a drag between the paged list and the outer scroll area. Begin, step and end are
 * forwarded to both; after each step the angle decides which of the two stays enabled, and the
 * step's delta is cut down to its main axis. The end of the drag enables both again, so the choice
 * does not outlive the gesture.
 */
#include "ui/NestPageListView.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"

namespace Orv {
namespace {

// Degrees between two directions, 0 when either is zero.
float Angle(engine::Vector2 a, engine::Vector2 b) {
  const float denom = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
  if (denom < 1e-15f) return 0;
  // Rounding can push the ratio just past 1, where acos would give NaN.
  const float cos = std::clamp(engine::Vector2::Dot(a, b) / denom, -1.0f, 1.0f);
  return std::acos(cos) * engine::Mathf::Rad2Deg;
}

}  // namespace

void NestPageListView::OnBeginDrag(engine::PointerEventData& e) {
  FlipPageListView::OnBeginDrag(e);
  if (engine::ScrollRect* outer = m_parentScrollRect.Get()) outer->OnBeginDrag(e);
}

void NestPageListView::OnDrag(engine::PointerEventData& e) {
  FlipPageListView::OnDrag(e);
  engine::ScrollRect* outer = m_parentScrollRect.Get();
  if (!outer) return;
  outer->OnDrag(e);
  engine::ScrollRect* own = m_ScrollRect.Get();
  // A step of (5, 1) is about 79° from up, so sideways; (1, 5) is about 11°, so vertical. Left and
  // right give equal angles, and a zero step gives 0 and counts as vertical.
  const float angle = Angle(e.delta, {0, 1});
  if (angle > 45 && angle < 135) {
    if (own) own->set_enabled(!isHorizontal);
    outer->set_enabled(isHorizontal);
    e.delta = {e.delta.x, 0};
    if (own) own->OnDrag(e);
  } else {
    outer->set_enabled(!isHorizontal);
    if (own) own->set_enabled(isHorizontal);
    e.delta = {0, e.delta.y};
    outer->OnDrag(e);
  }
}

void NestPageListView::OnEndDrag(engine::PointerEventData& e) {
  FlipPageListView::OnEndDrag(e);
  engine::ScrollRect* outer = m_parentScrollRect.Get();
  if (!outer) return;
  outer->OnEndDrag(e);
  // Otherwise the area switched off by the last step would stay off after the finger lifts.
  outer->set_enabled(true);
  if (engine::ScrollRect* own = m_ScrollRect.Get()) own->set_enabled(true);
}

}  // namespace Orv
