#pragma once
// A view that draws on a canvas of its own: when opened it adds one to its object unless `m_canvas`
// names one already. No code opens it by class; it acts where a layout carries it.
#include "engine/ui/Canvas.h"
#include "ui/BaseViewLogic.h"

class BubbleCanvasViewLogic : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::Canvas> m_canvas;

  void OnEnter() override;

  YELVO_FIELDS(BubbleCanvasViewLogic, Orv::BaseViewLogic, m_canvas)
};
