#pragma once
// A paged list inside another scroll area: every drag step goes to both, and the step's angle decides
// which of the two follows the finger (between 45° and 135° from up is sideways). isHorizontal says
// that the outer area is the one that moves sideways. Without an outer area it is a plain paged list.
#include "engine/ui/ScrollRect.h"
#include "ui/FlipPageListView.h"

namespace Orv {

class NestPageListView : public FlipPageListView {
 public:
  void SetParentScrollRect(engine::ScrollRect* outer) { m_parentScrollRect = outer; }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  engine::Handle<engine::ScrollRect> m_parentScrollRect;
  bool isHorizontal = false;

  YELVO_FIELDS(NestPageListView, FlipPageListView, m_parentScrollRect, isHorizontal)
};

}  // namespace Orv
